import QtQuick
import Fenniq.Ui

// The delegate of a video grid, for a model with `videoTileRoles()`: the cover with round corners of 5 on
// black, and the heart with a blank and the like count 5 in from the lower left corner.
CoverTile {
    id: root

    required property int index
    required property string cover
    required property string title
    required property string likeText

    objectName: "videoTile"
    text: title
    source: cover
    radius: 5
    shadeHeight: 0

    Rectangle {
        z: -1
        anchors.fill: parent
        color: "black"
    }
    Row {
        x: 5
        y: root.height - 5 - height
        height: 20

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "favorIconAcount.png"
        }
        Label {
            objectName: "likeCount"
            anchors.verticalCenter: parent.verticalCenter
            size: 12
            text: " " + root.likeText
        }
    }
}
