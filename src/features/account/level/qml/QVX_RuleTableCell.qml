pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// One row of the table of levels.
Row {
    id: root

    required property var cells
    property color color: Theme.text
    property int size: 13

    height: 30

    Repeater {
        model: root.cells

        Label {
            required property string modelData

            width: root.width / root.cells.length
            height: root.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 1
            color: root.color
            size: root.size
            text: modelData
        }
    }
}
