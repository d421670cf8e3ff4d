import QtQuick
import Fenniq.Ui

// A word to pick: a tag, a search term, one of a few options.
Pressable {
    id: root

    property bool selected: false
    property real maximumWidth: 240
    property alias icon: glyph.name
    readonly property real iconRoom: icon ? glyph.size : 0

    implicitWidth: Math.min(label.implicitWidth + iconRoom + 28, maximumWidth)
    implicitHeight: 32
    Accessible.selected: selected

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.selected ? Qt.alpha(Theme.accent, 0.2) : Theme.fill
        border.width: root.selected ? 1 : 0
        border.color: Theme.accent
    }
    Icon {
        id: glyph

        anchors.right: label.left
        anchors.rightMargin: 2
        anchors.verticalCenter: parent.verticalCenter
        visible: name !== ""
        size: 14
    }
    Label {
        id: label

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: root.iconRoom / 2
        width: Math.min(implicitWidth, root.width - root.iconRoom - Theme.margin)
        text: root.text
        color: root.selected ? Theme.text : Theme.textSecondary
        maximumLineCount: 1
        size: 13
    }
}
