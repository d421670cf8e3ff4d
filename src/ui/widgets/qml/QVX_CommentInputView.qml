import QtQuick
import Fenniq.Ui

// A comment bar with a heading, which lets go of the keyboard and empties itself when it sends.
Item {
    id: root

    signal sent(string text)
    signal keyboardDown(string text)

    function sendComment() {
        field.input.focus = false;
        sent(field.text);
        field.text = "";
    }

    implicitHeight: field.y + field.height + 10

    Label {
        x: Theme.margin
        anchors.verticalCenter: arrow.verticalCenter
        size: 15
        text: "发评论"
    }
    IconButton {
        id: arrow

        anchors.right: parent.right
        icon: "keyBoardArrowUp"
        text: "收起键盘"
        onClicked: {
            field.input.focus = false;
            root.keyboardDown(field.text);
        }
    }
    TextField {
        id: field

        x: Theme.margin
        y: arrow.height
        width: send.x - x
        height: 40
        placeholder: "@ 我来说两句..."
        onSubmitted: root.sendComment()
    }
    Button {
        id: send

        anchors.right: parent.right
        anchors.verticalCenter: field.verticalCenter
        kind: Button.Plain
        fontSize: 17
        textColor: "orange"
        text: "发送"
        onClicked: root.sendComment()
    }
}
