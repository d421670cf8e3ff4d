import QtQuick
import Fenniq.Ui

// One coin package: its coins over its price, blue on the page or white on blue when chosen.
Pressable {
    id: root

    required property int index
    required property string title
    required property string price
    property bool selected
    readonly property color blue: "#2D86DD"

    text: title
    Accessible.selected: selected

    Rectangle {
        anchors.fill: parent
        radius: 9
        color: root.selected ? root.blue : "transparent"
        border.width: 1
        border.color: root.blue
    }

    Label {
        y: 11
        width: parent.width
        height: 22
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        size: 16
        color: root.selected ? "white" : root.blue
        text: root.title
    }

    Label {
        y: 36
        width: parent.width
        height: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        size: 10
        color: root.selected ? "white" : root.blue
        text: root.price
    }
}
