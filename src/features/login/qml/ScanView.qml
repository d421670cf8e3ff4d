pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// Marks its own area as the place for a code: an outline, four corners, and a line that sweeps down.
Item {
    id: root

    property bool isNeedShowRetangle: true
    property bool isAnimationing: false
    property color colorAngle: "#00A7E7"
    readonly property real photoframeAngleW: 24
    readonly property real photoframeLineW: 6

    Rectangle {
        anchors.fill: parent
        visible: root.isNeedShowRetangle
        color: "transparent"
        border.color: Theme.text
    }
    Repeater {
        model: 4

        // The top left corner, turned into place.
        Item {
            required property int index

            anchors.fill: root
            anchors.margins: -root.photoframeLineW * 5 / 6
            rotation: 90 * index

            Rectangle {
                width: root.photoframeAngleW + root.photoframeLineW / 2
                height: root.photoframeLineW
                color: root.colorAngle
            }
            Rectangle {
                width: root.photoframeLineW
                height: root.photoframeAngleW + root.photoframeLineW / 2
                color: root.colorAngle
            }
        }
    }
    Rectangle {
        id: line

        x: Theme.margin
        width: root.width - 2 * x
        height: 2
        visible: root.isAnimationing
        color: root.colorAngle

        SequentialAnimation on y  {
            running: line.visible
            loops: Animation.Infinite

            NumberAnimation {
                from: 0
                to: root.height - line.height
                duration: 1400
                easing.type: Easing.InOutQuad
            }
            PauseAnimation {
                duration: 300
            }
        }
    }
}
