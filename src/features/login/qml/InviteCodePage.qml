import QtQuick
import Fenniq.Login
import Fenniq.Ui

// The field 25 in from either side and 25 under the bar, 50 high in a white border at 0.18 with corners of
// 5; the 250-point panel of the explanation under it, and the 128 by 36 button in rgb(213, 105, 95) right
// below the panel.
Page {
    id: root

    required property QVX_SetInviteCodeController controller
    readonly property bool bound: controller.boundCode !== ""

    owner: controller
    title: "绑定邀请码"
    bar.showsLine: false

    TextField {
        id: field

        objectName: "inviteCodeTf"
        x: 25
        y: 25
        width: root.width - 50
        height: 50
        enabled: !root.bound
        color: "transparent"
        radius: 5
        // Half a point, and no less than one pixel, so that a window of a pixel a point draws it on all four
        // sides: below that, the lower and right sides fall between pixels.
        border.width: Math.max(0.5, 1 / Screen.devicePixelRatio)
        border.color: Qt.rgba(1, 1, 1, 0.18)
        fontSize: 12
        input.color: root.bound ? Qt.rgba(1, 1, 1, 0.6) : "white"
        input.cursorVisible: false
        // One blank stands between the field's edge and the code.
        text: root.bound ? " " + root.controller.boundCode : ""
        placeholder: "    请填写邀请码"
        placeholderColor: Qt.rgba(0.6, 0.6, 0.6)
        onSubmitted: root.controller.saveBtnClick(text)
    }
    Item {
        id: tipsV

        y: field.y + field.height
        width: root.width
        height: 250

        Label {
            x: 30
            y: 24
            width: 200
            height: 20
            opacity: 0.6
            text: "上级邀请码绑定说明"
        }
        Label {
            x: 30
            y: 24 + 20 + 10
            width: root.width - 60
            opacity: 0.6
            wrapMode: Text.Wrap
            maximumLineCount: 20
            text: "1.通过他人/好友“分享链接”“图片二维码”下载登陆APP将自动识别并绑定对方邀请码。\n\n2.若发现第一条操作未成功绑定上级邀请码，请询问上级用户正确“邀请码”并填写在上方输入框，点击“确认绑定”。\n\n3.若有疑问请移步 消息-官方客服 进行反馈。"
        }
    }
    Pressable {
        objectName: "saveBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        y: tipsV.y + tipsV.height
        width: 128
        height: 36
        visible: !root.bound
        text: "确认"
        onClicked: root.controller.saveBtnClick(field.text)

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Qt.rgba(213 / 255, 105 / 255, 95 / 255)
        }
        Label {
            anchors.centerIn: parent
            size: 16
            text: "确认"
        }
    }
}
