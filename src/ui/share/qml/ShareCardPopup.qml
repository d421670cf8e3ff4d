import QtQuick
import Fenniq.Ui

Popup {
    id: root

    required property QVX_KQShareAlert controller

    component Action: Button {
        width: 94
        height: 38
        compact: true
        kind: Button.Floating
    }

    owner: controller
    dim: "#CC000000"

    Invitation {
        id: invitation

        page: root.controller
    }
    Column {
        anchors.centerIn: parent
        spacing: Theme.gapLarge
        opacity: root.progress
        scale: 0.88 + 0.12 * root.progress

        Picture {
            id: card

            objectName: "card"
            width: 300
            pixelsPerPoint: 3 // It is saved at that.
            height: 400
            placeholder: "zr_d.png"
            radius: Theme.radiusSheet

            MouseArea {
                anchors.fill: parent
            }
            Icon {
                pixelsPerPoint: card.pixelsPerPoint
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
                pixelsPerPoint: card.pixelsPerPoint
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
            Action {
                kind: Button.Primary
                text: "复制链接"
                onClicked: root.controller.copylink()
            }
        }
    }
}
