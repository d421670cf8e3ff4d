import QtQuick
import Fenniq.Ui

// The input bar of the comments and of the chat. Its owner posts the text and clears the field.
Item {
    id: root

    property alias text: field.text
    property alias placeholder: field.placeholder
    property bool showsAddButton: false
    readonly property bool sendable: text.trim() !== ""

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
        height: 40
        radius: height / 2
        placeholder: "请输入评论..."
        onEdited: root.edited()
        onSubmitted: {
            if (root.sendable)
                root.sendClicked();
        }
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
