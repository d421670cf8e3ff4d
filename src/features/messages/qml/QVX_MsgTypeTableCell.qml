import QtQuick
import Fenniq.Messages
import Fenniq.Ui

// A row of the message centre and its lists: who, the latest word, and when.
Pressable {
    id: root

    required property string typeName
    required property string desc
    required property string time
    property string avatar
    property alias icon: head.placeholder
    property alias badge: unread.count
    property bool showsLine: true

    width: parent ? parent.width : 0
    height: 75
    text: typeName

    Avatar {
        id: head

        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        size: 48
        source: root.avatar
    }
    Label {
        id: name

        x: head.x + head.width + Theme.gap
        y: Math.round(root.height / 2) - height
        width: when.x - x - Theme.gapSmall
        maximumLineCount: 1
        size: Theme.fontLarge
        bold: true
        text: root.typeName
    }
    Label {
        id: when

        x: root.width - width - Theme.margin
        anchors.baseline: name.baseline
        width: Math.min(implicitWidth, 110)
        maximumLineCount: 1
        size: Theme.fontSmall
        color: Theme.textMuted
        text: root.time
    }
    Label {
        id: words

        x: name.x
        y: name.y + name.height + 3
        width: (unread.visible ? unread.x - Theme.gapSmall : root.width - Theme.margin) - x
        maximumLineCount: 1
        size: 13
        color: Theme.textSecondary
        text: root.desc
    }
    UnreadBadge {
        id: unread

        x: root.width - width - Theme.margin
        anchors.verticalCenter: words.verticalCenter
    }
    Separator {
        x: name.x
        width: root.width - x - Theme.margin
        anchors.bottom: parent.bottom
        visible: root.showsLine
    }
}
