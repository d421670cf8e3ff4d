import QtQuick
import Fenniq.Ui

// A card of 300 points from 100 points above the middle of the screen, 25 in from either side, over a page
// that is dimmed at once. The card eases in from half the screen and 100 points lower, and goes at once. A text
// taller than the card is cut off at its lower edge.
Popup {
    id: root

    required property QVX_TryOverAlert controller

    owner: controller
    closesOnOutsideTap: false
    transitionTime: 300
    transitionCurve: Theme.easeIn
    leavesAtOnce: true
    dim: Qt.rgba(0.1, 0.1, 0.1, 0.3)
    dimFades: false

    Rectangle {
        id: card

        x: 25
        y: root.height / 2 - 100 + (1 - root.progress) * (root.height / 2 + 100)
        width: root.width - 50
        height: 300
        radius: 7.5
        clip: true
        gradient: Sweep {
            from: Theme.alertStart
            to: Theme.alertEnd
        }

        MouseArea {
            anchors.fill: parent
        }
        // Lies behind the lower part of the title, as a highlight.
        Rectangle {
            x: 30
            y: 46
            width: 92
            height: 10
            gradient: Sweep {
                from: "#D5695F"
                to: "#35BCCB"
            }
        }
        Label {
            x: 30
            y: 30
            width: 100
            height: 25
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideNone
            text: "系统通知"
            size: 24
            bold: true
        }
        Paragraph {
            x: 25
            y: 70
            width: card.width - 50
            elide: Text.ElideNone
            text: root.controller.summary
        }
        CloseButton {
            x: root.width - 100 + 20 - width / 2
            y: 10 + 20 - height / 2
            onClicked: root.owner.navigationBarDidTapBack()
        }
    }
}
