import QtQuick
import Fenniq.Ui

// A video of the account's grids: its cover with round corners of 5 on black, and the heart with the like
// count 5 in from the lower left corner.
Pressable {
    id: root

    required property int index
    required property string cover
    required property string title
    required property string likeText
    // The grids of the account write a blank before the count; the tag detail page writes the count alone.
    property bool blankFirst: true

    objectName: "videoTile"
    pressedOpacity: 0.75
    text: title

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    Picture {
        anchors.fill: parent
        source: root.cover
        placeholder: "playCellBg.png"
        fillMode: Picture.Crop
        radius: 5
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
            text: (root.blankFirst ? " " : "") + root.likeText
        }
    }
}
