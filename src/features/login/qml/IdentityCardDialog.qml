import QtQuick
import Fenniq.Login
import Fenniq.Ui

Popup {
    id: root

    required property QVX_IDCardAlert controller

    owner: controller
    dim: "#CC000000"
    closesOnOutsideTap: false

    Column {
        anchors.centerIn: parent
        spacing: Theme.gapLarge
        opacity: root.progress
        scale: 0.2 + 0.8 * root.progress

        Picture {
            id: card

            objectName: "card"
            width: 300
            pixelsPerPoint: 3 // It is saved at that.
            height: 430
            placeholder: "popup_id.png"
            radius: Theme.radiusSheet

            Column {
                y: 32
                width: parent.width
                spacing: Theme.margin

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gapSmall

                    Icon {
                        pixelsPerPoint: card.pixelsPerPoint
                        anchors.verticalCenter: parent.verticalCenter
                        name: "appIcon"
                        size: 34
                    }
                    Label {
                        text: "我的身份卡"
                        size: Theme.fontHeadline
                        bold: true
                    }
                }
                QrPlate {
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 200
                    text: root.controller.credential
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200
                    height: 34
                    radius: height / 2
                    color: "transparent"
                    border.width: 2
                    border.color: Qt.rgba(1, 1, 1, 0.15)

                    Label {
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - Theme.gapLarge)
                        text: root.controller.inviteCode
                        bold: true
                    }
                }
                Paragraph {
                    x: Theme.margin
                    width: parent.width - 2 * x
                    horizontalAlignment: Text.AlignHCenter
                    maximumLineCount: 4
                    text: root.controller.website
                    color: Qt.alpha(Theme.text, 0.85)
                    size: Theme.fontSmall
                }
            }
        }
        Row {
            spacing: Theme.gap

            Button {
                width: 144
                kind: Button.Floating
                text: "绑定手机号"
                onClicked: root.controller.skipToBindPhoneNum()
            }
            Button {
                width: 144
                enabled: root.controller.credential !== ""
                text: "保存到相册"
                onClicked: ViewPicture.take(card, picture => root?.controller?.saveToalbum(picture))
            }
        }
        CloseButton {
            anchors.horizontalCenter: parent.horizontalCenter
            iconSize: 28
            onClicked: root.controller.close()
        }
    }
}
