import QtQuick
import Fenniq.Ui

// One of a few things to pick: a text above a smaller one, and perhaps an icon above both.
Pressable {
    id: root

    property alias detail: detailLabel.text
    property string icon
    property color tint: Theme.accent
    property bool selected

    Accessible.selected: selected

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.selected ? Qt.alpha(root.tint, 0.16) : Theme.card
        border.color: root.selected ? root.tint : Theme.hairline
    }

    Column {
        anchors.centerIn: parent
        width: root.width - Theme.gap
        spacing: root.icon ? 3 : 0

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.icon !== ""
            name: root.icon
            size: 28
        }

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.text
            size: root.icon ? Theme.fontLarge : Theme.fontBody
            bold: root.icon !== ""
        }

        Label {
            id: detailLabel

            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            size: root.icon ? Theme.fontSmall : 11
            color: root.selected ? Theme.textSecondary : Theme.textMuted
        }
    }
}
