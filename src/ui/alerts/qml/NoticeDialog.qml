import QtQuick
import Fenniq.Ui

Dialog {
    id: root

    required property QVX_TryOverAlert controller

    owner: controller
    cardWidth: Math.min(340, width - 50)
    card.anchors.verticalCenterOffset: (1 - progress) * height / 2

    Label {
        text: "系统通知"
        size: Theme.fontHeadline
        bold: true

        Rectangle {
            z: -1
            y: parent.height - 9
            width: parent.width
            height: 8
            gradient: Sweep {
                from: "#D5695F"
                to: "#35BCCB"
            }
        }
    }
    ScrollColumn {
        width: parent.width
        height: Math.min(contentHeight, root.height / 2)
        padding: 0

        Paragraph {
            width: parent.width
            text: root.controller.summary
            lineHeight: 1.2
        }
    }
}
