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

    implicitHeight: 58

    TextField {
        id: field

        objectName: "messageField"
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: buttons.x - x - Theme.gapTiny
        // 5 points above and below it in a lower bar.
        height: Math.min(40, root.height - 10)
        radius: height / 2
        placeholder: "请输入评论..."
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
    Row {
        id: buttons

        anchors.right: parent.right
        anchors.rightMargin: Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter

        IconButton {
            visible: root.showsAddButton
            icon: "faxian_tj.png"
            iconSize: 30
            text: "添加图片"
            onClicked: root.addClicked()
        }
        IconButton {
            enabled: root.sendable
            icon: enabled ? "sendMsg_en" : "sendMsg_dis"
            iconSize: 32
            text: "发送"
            onClicked: root.sendClicked()
        }
    }
}
