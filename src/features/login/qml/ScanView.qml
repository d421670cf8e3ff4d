pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// Marks its own area as the place for a code: a white outline and four corners in rgb(0, 167, 231), 6 wide,
// whose arms of 24 stand 2 outside the outline and reach 3 beyond their corner. The style's moving line has
// no picture, so nothing moves inside.
Item {
    id: root

    property bool isNeedShowRetangle: true
    property color colorAngle: Qt.rgba(0, 167 / 255, 231 / 255)
    readonly property real photoframeAngleW: 24
    readonly property real photoframeLineW: 6

    Rectangle {
        objectName: "scanOutline"
        anchors.fill: parent
        visible: root.isNeedShowRetangle
        color: "transparent"
        border.color: "white"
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
                objectName: "scanCorner"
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
}
