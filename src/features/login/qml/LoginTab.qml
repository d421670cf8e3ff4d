import QtQuick
import Fenniq.Ui

Pressable {
    id: root

    property bool selected: false

    width: 140
    height: Theme.touchSize
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    Label {
        anchors.centerIn: parent
        text: root.text
        color: root.selected ? Theme.text : Theme.textMuted
        size: Theme.fontLarge
        bold: root.selected
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 24
        height: 3
        radius: height / 2
        visible: root.selected
        color: Theme.accent
    }
}
