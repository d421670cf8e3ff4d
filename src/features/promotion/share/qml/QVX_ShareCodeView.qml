import QtQuick
import Fenniq.Ui

// The poster of the share page: the user's invite code and the QR code of the share address. It is taller than
// the screen, and its page scrolls.
Picture {
    id: root

    required property QVX_BaseViewController page

    implicitHeight: 1075
    placeholder: "bj_8.png"

    Invitation {
        id: invitation

        page: root.page
    }
    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 100
        name: "posterHeadline.png"
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 148
        color: Theme.textSecondary
        text: "好友扫码下载，或填写你的邀请码"
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 450
        width: 250
        height: 280
        radius: Theme.radiusSheet
        color: Theme.bezel
        border.color: Theme.hairline

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
            name: "posterRibbon.png"
        }
        Rectangle {
            objectName: "inviteCodeFrame"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            width: code.width
            height: 42
            radius: Theme.radius
            color: "transparent"
            border.color: Qt.rgba(204 / 255, 204 / 255, 204 / 255)

            Label {
                anchors.centerIn: parent
                width: parent.width - Theme.gap
                horizontalAlignment: Text.AlignHCenter
                maximumLineCount: 1
                color: Theme.gold
                size: Theme.fontHeadline
                bold: true
                font.letterSpacing: 2
                text: invitation.code
            }
        }
        QrPlate {
            id: code

            anchors.horizontalCenter: parent.horizontalCenter
            y: 84
            size: 174
            text: invitation.shareUrl
        }
    }
}
