pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// The app's loading animation: three dots that swell in turn.
Row {
    id: root

    property bool running: visible
    property real phase: 0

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

        Rectangle {
            required property int index
            required property color modelData

            width: 11
            height: 11
            radius: 5.5
            color: modelData
            scale: 0.8 + 0.3 * Math.sin(root.phase - index)
        }
    }
}
