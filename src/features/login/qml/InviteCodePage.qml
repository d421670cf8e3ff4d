import QtQuick
import Fenniq.Login
import Fenniq.Ui

Page {
    id: root

    required property QVX_SetInviteCodeController controller
    readonly property bool bound: controller.boundCode !== ""

    owner: controller
    title: "绑定邀请码"
    bar.showsLine: false

    ScrollColumn {
        anchors.fill: parent
        padding: 25
        spacing: Theme.gapLarge

        TextField {
            id: field

            objectName: "inviteCodeTf"
            width: parent.width
            height: 52
            enabled: !root.bound
            opacity: enabled ? 1 : 0.6
            icon: "loginInvite"
            // One blank stands between the field's edge and the code.
            text: root.bound ? " " + root.controller.boundCode : ""
            placeholder: "    请填写邀请码"
            onSubmitted: root.controller.saveBtnClick(text)
        }
        Card {
            Label {
                text: "上级邀请码绑定说明"
                bold: true
            }
            Label {
                width: parent.width
                text: "1.通过他人/好友“分享链接”“图片二维码”下载登陆APP将自动识别并绑定对方邀请码。\n\n2.若发现第一条操作未成功绑定上级邀请码，请询问上级用户正确“邀请码”并填写在上方输入框，点击“确认绑定”。\n\n3.若有疑问请移步 消息-官方客服 进行反馈。"
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
        }
        Button {
            width: parent.width
            visible: !root.bound
            text: "确认"
            onClicked: root.controller.saveBtnClick(field.text)
        }
    }
}
