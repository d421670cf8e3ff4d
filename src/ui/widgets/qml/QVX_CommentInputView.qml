import QtQuick
import Fenniq.Ui

// A comment bar with a heading 35 points high, which lets go of the keyboard and empties itself when it
// sends. The field and the send button fill the rest, 10 points in from the sides and the bottom.
Item {
    id: root

    signal sent(string text)
    signal keyboardDown(string text)

    function sendComment() {
        field.input.focus = false;
        sent(field.text);
        field.text = "";
    }

    implicitHeight: 35 + 40 + 10

    Label {
        x: 10
        width: 120
        height: 35
        verticalAlignment: Text.AlignVCenter
        size: 15
        color: "black"
        text: "发评论"
    }
    IconButton {
        x: root.width - width
        width: 40
        height: 35
        icon: "keyBoardArrowUp"
        text: "收起键盘"
        onClicked: {
            field.input.focus = false;
            root.keyboardDown(field.text);
        }
    }
    TextField {
        id: field

        x: 10
        y: 35
        width: send.x - 10 - x
        height: root.height - 10 - y
        radius: 0
        color: "white"
        border.width: 0
        input.color: "black"
        fontSize: 15
        placeholder: "@ 我来说两句..."
        onSubmitted: root.sendComment()
    }
    Pressable {
        id: send

        x: root.width - 10 - width
        y: 35
        width: 50
        height: root.height - 10 - y
        text: "发送"
        onClicked: root.sendComment()

        Label {
            anchors.centerIn: parent
            size: 17
            color: Qt.rgba(1, 0.5, 0)
            text: parent.text
        }
    }
}
