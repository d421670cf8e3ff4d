import QtQuick
import Fenniq.Ui

// The bar at the foot of the promotion pages: share tips, copy the link, save the poster. It does all three
// by itself, and lies along the bottom of its parent.
//     ShareBar { id: shareBar; page: controller }
Rectangle {
    id: root

    required property QVX_BaseViewController page
    property bool showsTips: true
    readonly property color accent: Qt.rgba(213 / 255, 105 / 255, 95 / 255)
    // Where the two buttons stand: under the tips, or higher up where there are none.
    readonly property real buttonsY: showsTips ? 33 : 22

    anchors.bottom: parent.bottom
    anchors.bottomMargin: Device.bottomInset
    width: parent.width
    height: 80
    color: Qt.rgba(51 / 255, 72 / 255, 93 / 255)

    Invitation {
        id: invitation

        page: root.page
    }
    MouseArea {
        anchors.fill: parent
    }
    // Its touches are kept inside the bar, clear of the rows above it.
    MouseArea {
        id: tips

        objectName: "shareTips"
        width: parent.width
        height: root.buttonsY - 2
        visible: root.showsTips
        cursorShape: QtConstants.PointingHandCursor
        Accessible.role: Accessible.Button
        Accessible.name: tipsLabel.text
        Accessible.onPressAction: invitation.showTips()
        onClicked: invitation.showTips()

        Label {
            id: tipsLabel

            y: 8
            width: parent.width
            height: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            opacity: tips.pressed ? 0.6 : 1
            size: 14
            color: root.accent
            text: "高成功率分享小技巧 让你的消息不再未读 >"
        }
    }
    Pressable {
        objectName: "copyShareLink"
        x: 44
        y: root.buttonsY
        width: 127
        height: 36
        text: "复制链接分享"
        onClicked: invitation.copyShareLink()

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: root.accent
        }
        Label {
            anchors.centerIn: parent
            size: 14
            bold: true
            text: parent.text
        }
    }
    Pressable {
        objectName: "saveSharePoster"
        x: root.width - 171
        y: root.buttonsY
        width: 127
        height: 36
        text: "保存图片分享"
        onClicked: invitation.saveSharePoster()

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: Qt.rgba(53 / 255, 188 / 255, 203 / 255)
        }
        Label {
            y: 2
            width: parent.width
            height: 20
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            size: 14
            text: "保存图片分享"
        }
        Label {
            y: 17
            width: parent.width
            height: 17
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            size: 12
            text: "（成功率高）"
        }
    }
}
