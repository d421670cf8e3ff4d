import QtQuick
import Fenniq.Login
import Fenniq.Ui

// Over a page dimmed at once, the card grows from a fifth of its size over 0.3 s; on closing it shrinks to a
// hundredth over 0.3 s and goes with the dim. Neither way does it fade.
Popup {
    id: root

    required property QVX_IDCardAlert controller
    // Whether it has come to rest once: from then on it is going.
    property bool grown: false

    component CardButton: Pressable {
        id: button

        width: 120
        height: 40
        opacity: !enabled ? 0.45 : pressed ? 0.7 : 1

        Rectangle {
            anchors.fill: parent

            gradient: Sweep {
                from: Qt.rgba(213 / 255, 105 / 255, 95 / 255)
                to: Qt.rgba(53 / 255, 188 / 255, 203 / 255)
            }
        }
        Label {
            anchors.centerIn: parent
            size: 15
            bold: true
            text: button.text
        }
    }

    owner: controller
    dim: Qt.rgba(0, 0, 0, 0.8)
    dimFades: false
    closesOnOutsideTap: false
    transitionTime: 300
    // The platform's own curve for a view's animation: slow at both ends.
    transitionCurve: [0.42, 0, 0.58, 1, 1, 1]
    onProgressChanged: {
        if (progress >= 1)
            grown = true;
    }

    Column {
        objectName: "cardColumn"
        // On whole points, so that the card's edges lie on whole pixels.
        x: Math.round((parent.width - width) / 2)
        y: Math.round((parent.height - height) / 2)
        spacing: Theme.gapLarge
        scale: root.grown ? 0.01 + 0.99 * root.progress : 0.2 + 0.8 * root.progress

        // It is saved at one pixel a point, whatever the screen's scale; its pictures are decoded at the
        // screen's, for the moment it shows.
        Item {
            id: card

            readonly property real pixelsPerPoint: 1
            readonly property real radius: Theme.radiusSheet

            objectName: "card"
            width: 300
            height: 430

            Picture {
                anchors.fill: parent
                placeholder: "popup_id.png"
                radius: card.radius
            }
            Column {
                y: 32
                width: parent.width
                spacing: Theme.margin

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gapSmall

                    Icon {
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
                    objectName: "inviteCode"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200
                    height: 34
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
        // Each button is 120 by 40 on a left-to-right gradient from rgb(213, 105, 95) to rgb(53, 188, 203).
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: 3
            bottomPadding: 3
            spacing: Theme.gapLarge

            CardButton {
                objectName: "bgbtn1"
                text: "绑定手机号"
                onClicked: root.controller.skipToBindPhoneNum()
            }
            CardButton {
                objectName: "bgbtn2"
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
