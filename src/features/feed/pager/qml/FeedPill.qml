import QtQuick
import Fenniq.Ui

// A word with an icon on smoked glass, which can be read over any video.
Pressable {
    id: root

    property string icon
    // A picture from the service in place of the icon.
    property alias source: picture.source
    property real iconSize: 14
    property real maximumWidth: 240
    property color borderColor: "transparent"
    property color fill: Qt.rgba(0, 0, 0, 0.32)

    // In whole pixels, so that its round ends are drawn alike wherever it lies.
    implicitWidth: Math.ceil(Math.min(label.x + label.implicitWidth + 9, maximumWidth))
    implicitHeight: 24

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.fill
        border.width: root.borderColor.a > 0 ? 1 : 0
        border.color: root.borderColor
    }
    Icon {
        id: picture

        x: 6
        anchors.verticalCenter: parent.verticalCenter
        visible: root.icon !== ""
        name: root.icon
        size: root.iconSize
        radius: source ? size / 2 : 0
    }
    Label {
        id: label

        x: root.icon ? picture.x + picture.width + Theme.gapTiny : 9
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x
        maximumLineCount: 1
        text: root.text
        size: Theme.fontSmall
    }
}
