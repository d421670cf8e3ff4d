import QtQuick
import Fenniq.Ui

Popup {
    id: root

    required property QVX_KQShareAlert controller

    component Action: Button {
        width: 91
        height: 32
        compact: true
        kind: Button.Floating
    }

    // Laid over the window and taken off it, with no motion.
    owner: controller
    arrivesAtOnce: true
    leavesAtOnce: true
    dimFades: false
    dim: "#CC000000"

    Invitation {
        id: invitation

        page: root.controller
    }
    Column {
        anchors.centerIn: parent
        spacing: Theme.gapLarge

        // It is saved at one pixel a point, whatever the screen's scale; its pictures are decoded at the
        // screen's, for the moment it shows.
        Item {
            id: card

            readonly property real pixelsPerPoint: 1
            readonly property real radius: Theme.radiusSheet

            objectName: "card"
            width: 300
            height: 400

            Picture {
                anchors.fill: parent
                placeholder: "zr_d.png"
                radius: card.radius
            }
            MouseArea {
                anchors.fill: parent
            }
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 36
                name: "shareImgtitle.png"
            }
            QrPlate {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 8
                size: 200
                text: invitation.shareUrl
            }
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 338
                name: "fenxiang.png"
            }
        }
        Row {
            spacing: 9

            Action {
                text: "保存图片"
                onClicked: ViewPicture.take(card, picture => root?.controller?.saveToLocal(picture))
            }
            Action {
                text: "生成海报"
                onClicked: root.controller.makePoster()
            }
            // Its sweep runs from rgb(241, 38, 98) to the system red, left to right.
            Action {
                objectName: "copyLink"
                width: 100
                height: 32
                kind: Button.Primary
                sweepFrom: Qt.rgba(241 / 255, 38 / 255, 98 / 255, 1)
                sweepTo: "#FF3B30"
                text: "复制链接"
                onClicked: root.controller.copylink()
            }
        }
    }
}
