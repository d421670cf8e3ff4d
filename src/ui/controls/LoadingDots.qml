pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// The app's loading animation: three dots that swell in turn.
Row {
    id: root

    property bool running: visible
    property real phase

    spacing: 5

    NumberAnimation on phase  {
        running: root.running
        from: 0
        to: 2 * Math.PI
        duration: 1275
        loops: Animation.Infinite
    }

    Repeater {
        model: [Theme.gold, Theme.accent, Theme.accentEnd]

        Item {
            id: dot

            required property int index
            required property color modelData

            width: 12
            height: 12

            Rectangle {
                anchors.centerIn: parent
                width: 2 * Math.round(4.5 + 1.5 * Math.sin(root.phase - dot.index))
                height: width
                radius: width / 2
                color: dot.modelData
            }
        }
    }
}
