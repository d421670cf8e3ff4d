import QtQuick
import Fenniq.Ui

// The panel at the foot of a page. Children are stacked in a column.
Rectangle {
    id: root

    default property alias content: column.data

    anchors.bottom: parent?.bottom
    width: parent ? parent.width : 0
    height: column.height + Theme.gap + Theme.margin
    color: Theme.panel

    Separator {
    }
    Column {
        id: column

        x: Theme.margin
        y: Theme.gap
        width: root.width - 2 * Theme.margin
        spacing: Theme.gap
    }
}
