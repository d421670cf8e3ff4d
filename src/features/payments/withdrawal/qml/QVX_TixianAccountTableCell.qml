import QtQuick
import QtQuick.Layouts
import Fenniq.Ui
import Fenniq.Payments

// One withdrawal account.
Pressable {
    id: root

    required property int index
    required property string title
    required property string icon
    required property var lines
    required property bool chosen

    signal deleteClicked

    height: card.height
    text: title
    pressedOpacity: 0.8
    Accessible.selected: chosen

    Card {
        id: card

        border.color: root.chosen ? Theme.accent : "transparent"
        spacing: Theme.gapSmall

        RowLayout {
            width: parent.width
            spacing: Theme.gap

            Icon {
                name: root.icon
                size: 32
            }

            Label {
                Layout.fillWidth: true
                text: root.title
                size: Theme.fontLarge
                bold: true
            }

            Icon {
                name: root.chosen ? "checkOn" : "checkOff"
                size: 22
                color: root.chosen ? Theme.accent : Theme.textMuted
            }
        }

        DetailLines {
            width: parent.width - remove.width
            lines: root.lines
        }

        // Room for the delete button where there are no lines.
        Item {
            width: 1
            height: remove.height - 2 * Theme.gapSmall
            visible: root.lines.length === 0
        }
    }

    IconButton {
        id: remove

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 5
        icon: "wayDelete"
        iconSize: 20
        color: Theme.textMuted
        text: "删除"
        onClicked: root.deleteClicked()
    }
}
