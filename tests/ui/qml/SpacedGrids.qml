import QtQuick
import Fenniq.Ui

// Grids of plain tiles, each with its own columns, margin and spacing, one under the other.
Rectangle {
    id: root

    required property var controller

    color: Theme.background

    Column {
        y: 100
        width: root.width
        spacing: 20

        Repeater {
            // Columns, margin and spacing of each grid.
            model: [[2, 0, 12], [3, 10, 8], [4, 5, 20]]

            PagedGridView {
                id: grid

                required property var modelData
                required property int index
                readonly property int row: index

                width: root.width
                height: 80
                columns: modelData[0]
                margin: modelData[1]
                spacing: modelData[2]
                topMargin: 0
                tileHeight: 60
                interactive: false
                model: columns

                delegate: Rectangle {
                    required property int index

                    objectName: "tile" + grid.row + "." + index
                    width: grid.tileWidth
                    height: grid.tileHeight
                    color: "#33485D"
                }
            }
        }
    }
}
