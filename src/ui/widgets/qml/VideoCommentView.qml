import QtQuick
import Fenniq.Ui

// The input bar of the comments and of the chat. Its owner posts the text and clears the field.
Item {
    id: root

    property alias text: field.text
    property alias placeholder: field.placeholder
    property bool showsAddButton: false
    // Follows the user's edits and the end of editing, not the owner: a field that its owner empties keeps
    // the button as it was, so that a second tap at once hands the owner the empty text.
    property bool sendable: false

    signal edited
    signal sendClicked
    signal addClicked

    implicitHeight: 49

    // A pill of white at a tenth, 15 points in from the left and 15 before the send button; with the add
    // button, 12 in and 5 before it, 5 from the bar's top and bottom.
    TextField {
        id: field

        objectName: "messageField"
        x: root.showsAddButton ? 12 : 15
        anchors.verticalCenter: parent.verticalCenter
        width: (root.showsAddButton ? add.x - 5 : send.x - 15) - x
        height: root.showsAddButton ? root.height - 10 : 40
        radius: 20
        color: Qt.rgba(1, 1, 1, 0.1)
        border.width: 0
        placeholder: "请输入评论..."
        placeholderColor: Qt.rgba(0.7, 0.7, 0.7, 0.6)
        onEdited: {
            root.sendable = field.text !== "";
            root.edited();
        }
        onSubmitted: {
            if (root.sendable)
                root.sendClicked();
        }
    }
    Connections {
        function onEditingFinished() {
            root.sendable = field.text !== "";
        }

        target: field.input
    }
    IconButton {
        id: add

        x: send.x - 5 - width
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        visible: root.showsAddButton
        icon: "faxian_tj.png"
        iconSize: 30
        text: "添加图片"
        onClicked: root.addClicked()
    }
    IconButton {
        id: send

        x: root.width - 15 - width
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        enabled: root.sendable
        icon: enabled ? "sendMsg_en" : "sendMsg_dis"
        iconSize: 30
        text: "发送"
        onClicked: root.sendClicked()
    }
}
