import QtQuick
import Fenniq.Ui

// A line that spreads from the middle and fades, again and again, while the video loads.
Item {
    id: root

    property real phase

    height: 2.5

    NumberAnimation on phase  {
        running: root.visible
        from: 0
        to: 1
        duration: 600
        loops: Animation.Infinite
        // Ease in and out, as a core animation's curve of that name.
        easing.type: Easing.BezierSpline
        easing.bezierCurve: [0.42, 0, 0.58, 1, 1, 1]
    }

    Rectangle {
        anchors.centerIn: parent
        width: root.width * root.phase
        height: root.height * (1 - 0.7 * root.phase)
        opacity: 1 - 0.65 * root.phase
        color: Theme.text
    }
}
