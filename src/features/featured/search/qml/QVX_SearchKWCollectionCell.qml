import QtQuick
import Fenniq.Ui

// A flavour tag: its cover, name and number of videos, on the same cover blurred.
Pressable {
    id: root

    required property int index
    required property string title
    required property string cover
    required property string countText

    objectName: "tagTile"
    text: title

    Picture {
        anchors.fill: parent
        source: root.cover
        radius: Theme.radius
        blur: 16
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "#73000000"
    }
    Picture {
        id: portrait

        x: Theme.gap
        y: Theme.gap
        width: height
        height: root.height - 2 * y
        source: root.cover
        placeholder: "starHeaderPh"
        radius: Theme.radiusSmall
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        x: portrait.x + portrait.width + Theme.gap
        width: root.width - x - Theme.gapSmall
        spacing: Theme.gapTiny

        IconLabel {
            width: parent.width
            icon: "iocn_biaoqian"
            iconSize: 12
            text: root.title
        }
        Label {
            width: parent.width
            opacity: 0.8
            size: Theme.fontSmall
            text: root.countText
        }
    }
}
