import QtQuick
import Fenniq.Ui

Rectangle {
    id: root

    // From 0 to 1. Anything beyond is clamped, and what is no number counts as 0.
    property real value: 0
    property alias from: sweep.from
    property alias to: sweep.to

    implicitWidth: 200
    implicitHeight: 6
    radius: height / 2
    color: Theme.fill
    Accessible.role: Accessible.ProgressBar

    Rectangle {
        width: Math.max(height, root.width * Math.min(1, root.value || 0))
        height: root.height
        visible: root.value > 0
        radius: root.radius
        gradient: Sweep {
            id: sweep
        }
    }
}
