import QtQuick
import Fenniq.Ui

// The slider's bar: the whole length, the part played and the knob at its end.
Rectangle {
    id: root

    // How much of the whole is played, from 0 to 1.
    property real progress: 0
    // Whether a finger holds the knob, which then grows.
    property bool pressed: false

    height: pressed ? 6 : 2
    radius: height / 2
    color: Theme.outline

    // The played part is the whole bar cut to its length, so that only the cut moves with each frame: a
    // rounded bar of a new length is drawn afresh, curves and all. The cut end lies under the knob, as the
    // rounded end did.
    Item {
        id: played

        width: Math.round(root.width * root.progress)
        height: root.height
        clip: true

        Rectangle {
            width: root.width
            height: root.height
            radius: root.radius
            color: Theme.text
        }
    }
    Rectangle {
        x: played.width - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: root.pressed ? 16 : 8
        height: width
        radius: width / 2
        color: Theme.text
    }
}
