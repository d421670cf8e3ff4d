import QtQuick
import Fenniq.Ui

// Stacks its children in a column that scrolls when it is too tall.
Flickable {
    id: root

    property real padding: Theme.margin
    property alias spacing: column.spacing
    default property alias content: column.data

    contentHeight: column.height + 2 * padding
    flickableDirection: Flickable.VerticalFlick
    interactive: contentHeight > height
    clip: true

    Column {
        id: column

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: Theme.gap
    }
}
