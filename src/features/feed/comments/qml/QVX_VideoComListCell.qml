import QtQuick
import Fenniq.Ui

// One comment.
Item {
    id: root

    required property int index
    required property string nick
    required property string avatar
    required property string time
    required property string content

    signal userClicked

    // The comment wraps at the screen's width less 84 points; the rest of the row takes 65.
    implicitHeight: content.height + 65

    Pressable {
        objectName: "commenter"
        x: Theme.margin
        y: Theme.gap
        width: 42
        height: 42
        text: root.nick + "的主页"
        onClicked: root.userClicked()

        Avatar {
            anchors.fill: parent
            source: root.avatar
        }
    }
    Label {
        x: 68
        y: 12
        width: content.width
        height: 18
        maximumLineCount: 1
        size: 13
        color: Qt.rgba(1, 1, 1, 0.6)
        text: root.nick
    }
    Label {
        x: 68
        y: 31
        width: content.width
        height: 16
        maximumLineCount: 1
        size: 11
        color: Qt.rgba(1, 1, 1, 0.45)
        text: root.time
    }
    Label {
        id: content

        x: 68
        y: 52
        width: root.width - x - Theme.margin
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        size: 13
        text: root.content
    }
}
