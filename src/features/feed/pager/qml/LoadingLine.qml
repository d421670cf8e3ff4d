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
        easing.type: Easing.InOutQuad
    }

    Rectangle {
        anchors.centerIn: parent
        width: root.width * root.phase
        height: root.height * (1 - 0.7 * root.phase)
        opacity: 1 - 0.65 * root.phase
        color: Theme.text
    }
}
