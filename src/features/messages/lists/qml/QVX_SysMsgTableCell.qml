import QtQuick
import Fenniq.Ui

// A notice, on a card as tall as its text.
Item {
    id: root

    required property string subject
    required property string time
    required property string body

    width: ListView.view.width
    height: card.y + card.height

    Card {
        id: card

        x: Theme.margin
        y: Theme.gap
        width: root.width - 2 * x
        spacing: Theme.gapSmall
        radius: 15
        color: Theme.notice

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            size: Theme.fontLarge
            bold: true
            text: root.subject
        }
        Separator {
        }
        Label {
            width: parent.width
            maximumLineCount: 1
            size: Theme.fontSmall
            opacity: 0.6
            text: root.time
        }
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            lineHeight: 1.1
            opacity: 0.8
            text: root.body
        }
    }
}
