import QtQuick
import Fenniq.Ui

// A short text on a dark plate, in the lower right corner of a picture.
Rectangle {
    property alias text: label.text

    anchors.right: parent?.right
    anchors.bottom: parent?.bottom
    anchors.margins: 6
    width: label.width + Theme.gap
    height: 20
    radius: height / 2
    color: Theme.scrim

    Label {
        id: label

        anchors.centerIn: parent
        size: 11
    }
}
