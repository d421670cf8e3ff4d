pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

// One line of styled texts and icons, each given as { text, icon, color, size }.
RowLayout {
    id: root

    property var runs: []

    spacing: Theme.gapTiny

    Repeater {
        model: root.runs

        Row {
            id: run

            required property var modelData

            Icon {
                visible: name !== ""
                name: run.modelData.icon
                size: run.modelData.size
            }
            Label {
                visible: text !== ""
                text: run.modelData.text
                color: run.modelData.color
                size: run.modelData.size
            }
        }
    }
}
