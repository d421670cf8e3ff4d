import QtQuick
import Fenniq.Ui

// The poster of the share page: the user's invite code and the QR code of the share address, and below them
// how an invitation works. It is taller than the screen, and its page scrolls.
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
        id: card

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
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: card.y + card.height + 2 * Theme.gapLarge
        width: 310
        spacing: Theme.gap

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "邀请三步"
            color: Theme.gold
            size: Theme.fontTitle
            bold: true
        }
        Repeater {
            model: ["保存海报，或复制链接发给好友", "好友扫码下载并打开APP", "自动绑定邀请码，可查邀请记录"]

            Rectangle {
                id: step

                required property int index
                required property string modelData

                width: parent.width
                height: 48
                radius: Theme.radius
                color: Theme.bezel
                border.color: Theme.hairline

                Rectangle {
                    id: number

                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    radius: width / 2
                    color: Theme.gold

                    Label {
                        anchors.centerIn: parent
                        text: step.index + 1
                        color: "#4A2A00"
                        size: Theme.fontSmall
                        bold: true
                    }
                }
                Label {
                    anchors.left: number.right
                    anchors.leftMargin: Theme.gap
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    text: step.modelData
                    color: Theme.textSecondary
                }
            }
        }
    }
}
