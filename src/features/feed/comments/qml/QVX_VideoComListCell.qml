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

    implicitHeight: texts.height + 2 * texts.y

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
    Column {
        id: texts

        x: 68
        y: 10
        width: root.width - x - Theme.margin
        spacing: 2

        Label {
            width: parent.width
            maximumLineCount: 1
            size: 13
            opacity: 0.6
            text: root.nick
        }
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            text: root.content
        }
        Label {
            width: parent.width
            maximumLineCount: 1
            size: 11
            opacity: 0.45
            text: root.time
        }
    }
}
