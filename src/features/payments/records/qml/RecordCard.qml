import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

// A row for an order or a withdrawal: its title and state, its sum with any buttons, and then any children.
Item {
    id: root

    required property string title
    required property string status
    required property color statusColor
    property bool statusBold: false
    // The row's height, where its page gives one; the card takes what its content needs otherwise.
    property real rowHeight: 0
    property alias sum: sumLabel.text
    // Buttons at the right of the sum's line.
    property alias sumActions: sumActionRow.data
    default property alias content: details.data

    width: ListView.view ? ListView.view.width : 0
    height: rowHeight > 0 ? rowHeight : card.y + card.height

    Card {
        id: card

        x: Theme.margin
        y: Theme.gap
        width: root.width - 2 * x
        height: root.rowHeight > 0 ? root.rowHeight - y : implicitHeight
        padding: root.rowHeight > 0 ? Theme.gap : Theme.margin
        spacing: root.rowHeight > 0 ? Theme.gapTiny : Theme.gapSmall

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
                size: 14
                bold: root.statusBold
                color: Qt.rgba(1, 1, 1, 0.6)
            }

            Label {
                text: root.status
                size: 14
                bold: root.statusBold
                color: root.statusColor
            }
        }

        RowLayout {
            width: parent.width
            spacing: Theme.gapSmall

            Label {
                id: sumLabel

                Layout.fillWidth: true
                maximumLineCount: 1
            }

            Row {
                id: sumActionRow

                spacing: Theme.gapSmall
            }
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
