import QtQuick
import Fenniq.Ui

// A rounded surface as wide as its parent, with its children stacked in a column.
Rectangle {
    id: root

    property real padding: Theme.margin
    property alias spacing: column.spacing
    default property alias content: column.data

    width: parent ? parent.width : 0
    implicitHeight: column.height + 2 * padding
    radius: Theme.radiusLarge
    color: Theme.card

    Column {
        id: column

        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: root.padding > 0 ? Theme.gap : 0
    }
}
