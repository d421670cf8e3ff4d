import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

// A row for an order or a withdrawal: its title and state, its sum, and then any children.
Item {
    id: root

    required property string title
    required property string status
    // "good", "waiting", "bad" or "plain".
    required property string tone
    property alias sum: sumLabel.text
    default property alias content: details.data

    width: ListView.view ? ListView.view.width : 0
    height: card.y + card.height

    Card {
        id: card

        x: Theme.margin
        y: Theme.gap
        width: root.width - 2 * x
        spacing: Theme.gapSmall

        RowLayout {
            width: parent.width
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: root.title
                maximumLineCount: 1
                size: Theme.fontLarge
                bold: true
            }

            Label {
                text: "状态："
                size: 13
                color: Theme.textMuted
            }

            Label {
                text: root.status
                size: 13
                bold: true
                color: root.tone === "good" ? Theme.success : root.tone === "waiting" ? Theme.gold : root.tone === "bad" ? Theme.danger : Theme.text
            }
        }

        Label {
            id: sumLabel

            width: parent.width
            maximumLineCount: 1
        }

        Separator {
        }

        Column {
            id: details

            width: parent.width
            spacing: Theme.gapTiny
        }
    }
}
