import QtQuick
import Fenniq.Messages
import Fenniq.Ui

// One of the four ways into the lists.
Pressable {
    id: root

    property alias icon: picture.name
    property alias badge: unread.count

    width: parent.width / 4
    height: 88

    Icon {
        id: picture

        y: Theme.gapTiny
        anchors.horizontalCenter: parent.horizontalCenter
        size: 54
    }
    UnreadBadge {
        id: unread

        x: picture.x + picture.width - width + 6
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        size: 13
        text: root.text
    }
}
