import QtQuick
import Fenniq.Ui

// A word to pick: a tag, a search term, one of a few options.
Pressable {
    id: root

    property bool selected: false
    property real maximumWidth: 240
    property alias icon: glyph.name
    readonly property real iconRoom: icon ? glyph.size : 0
    // The look, where a page's layout names its own.
    property real radius: height / 2
    property color selectedColor: Qt.alpha(Theme.accent, 0.2)
    property color selectedBorder: Theme.accent
    property color textColor: Theme.textSecondary
    property int fontSize: 13
    property int fontWeight: Font.Normal
    // On each side of the icon and text.
    property real padding: 14

    implicitWidth: Math.min(label.implicitWidth + iconRoom + 2 * padding, maximumWidth)
    implicitHeight: 32
    Accessible.selected: selected

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.selected ? root.selectedColor : Theme.fill
        border.width: root.selected ? 1 : 0
        border.color: root.selectedBorder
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
        color: root.selected ? Theme.text : root.textColor
        maximumLineCount: 1
        size: root.fontSize
        font.weight: root.fontWeight
    }
}
