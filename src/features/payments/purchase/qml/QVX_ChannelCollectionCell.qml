import QtQuick
import Fenniq.Ui

// One channel of the selected way: its number over its name.
Pressable {
    id: root

    required property int index
    required property string name
    property bool selected
    readonly property color grey: "#797979"
    readonly property color blue: "#2D86DD"
    readonly property color ink: selected ? "white" : grey

    width: 88
    height: 40
    text: "通道" + (index + 1)
    Accessible.selected: selected

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: root.selected ? root.blue : "white"
        border.width: 1
        border.color: root.selected ? root.blue : root.grey
    }

    Label {
        y: 2
        width: parent.width
        height: 20
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fits: true
        size: 14
        color: root.ink
        text: root.text
    }

    Label {
        y: parent.height - 4 - height
        width: parent.width
        height: 14
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fits: true
        size: 10
        color: root.ink
        text: root.name
    }
}
