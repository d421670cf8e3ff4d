import QtQuick
import Fenniq.Ui

Popup {
    id: root

    required property QVX_ShareImgAlert controller

    // Laid over the window and taken off it, with no motion.
    owner: controller
    arrivesAtOnce: true
    leavesAtOnce: true
    dimFades: false

    Invitation {
        id: invitation

        page: root.controller
    }
    // Long enough for the background to fade in. One that is slow to come is not waited for.
    Timer {
        running: true
        interval: backdrop.status === Picture.Loading ? 4000 : 350
        onTriggered: ViewPicture.take(poster, picture => root?.controller?.saveToLocal(picture))
    }
    Item {
        anchors.centerIn: parent
        width: poster.width
        height: poster.height
        scale: Math.min(0.9, root.height / height)

        Rectangle {
            id: poster

            // It is saved at one pixel a point, whatever the screen's scale; its pictures are decoded at the
            // screen's, for the moment it shows.
            readonly property real pixelsPerPoint: 1

            width: 390
            height: backdrop.height + 140
            color: Theme.background

            Picture {
                anchors.fill: parent
                source: backdrop.source
                placeholder: backdrop.placeholder
                blur: 22
                opacity: 0.6
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                spacing: Theme.gapTiny

                Icon {
                    name: "logoH.png"
                }
                Icon {
                    name: "shareImgtitle.png"
                }
            }
            Picture {
                id: backdrop

                x: 25
                y: 80
                width: poster.width - 2 * x
                height: Math.round(width * 573 / 325)
                source: invitation.background
                placeholder: "sharebg.png"
                radius: Theme.radiusSheet

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 280
                    radius: backdrop.radius

                    gradient: Sweep {
                        orientation: Gradient.Vertical
                        from: "transparent"
                        to: Theme.scrim
                    }
                }
                Column {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: Theme.gapLarge
                    width: parent.width
                    spacing: Theme.gap

                    QrPlate {
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 170
                        text: invitation.shareUrl
                    }
                    Label {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        size: Theme.fontLarge
                        bold: true
                        text: "用户邀请码：" + (invitation.hasUserInfo ? invitation.code : "联系客服")
                    }
                }
            }
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 19
                name: "fenxiang.png"
            }
        }
    }
}
