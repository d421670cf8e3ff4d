import QtQuick
import Fenniq.Ui

// A word to pick: a tag, a search term, one of a few options.
Pressable {
    id: root

    property bool selected: false
    property real maximumWidth: 240

    implicitWidth: Math.min(label.implicitWidth + 28, maximumWidth)
    implicitHeight: 32
    Accessible.selected: selected

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.selected ? Qt.alpha(Theme.accent, 0.2) : Theme.fill
        border.width: root.selected ? 1 : 0
        border.color: Theme.accent
    }
    Label {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - Theme.margin)
        text: root.text
        color: root.selected ? Theme.text : Theme.textSecondary
        maximumLineCount: 1
        size: 13
    }
}
