import QtQuick
import Fenniq.Account
import Fenniq.Ui

// The field, its text from its very edge, 24 in from the left and 15 from the right, 20 under the bar and 40
// high, over a line of rgb(32, 29, 46) that runs off the right edge; the tip 30 above the foot of the screen.
Page {
    id: root

    required property QVX_NicknameController controller

    owner: controller
    title: "修改名字"

    // "保存", 60 by 30, ends 5 in from the bar's right edge.
    actions: Item {
        width: 61
        height: 30

        Pressable {
            width: 60
            height: 30
            enabled: root.controller.canSave
            opacity: enabled ? 1 : 0.45
            text: "保存"
            onClicked: root.controller.save(field.text)

            Label {
                anchors.centerIn: parent
                text: "保存"
            }
        }
    }

    backdrop: Label {
        y: root.height - Device.bottomInset - 30
        width: root.width
        height: 20
        horizontalAlignment: Text.AlignHCenter
        opacity: 0.6
        text: "30个自然日内可修改一次"
    }

    TextField {
        id: field

        objectName: "nickNameTf"
        x: 24
        y: 20
        width: root.width - 24 - 15
        height: 40
        color: "transparent"
        border.width: 0
        textInset: 0
        placeholder: "请输入新昵称"
        placeholderColor: Qt.rgba(0.7, 0.7, 0.7, 0.6)
        text: root.controller.storedNick
        onEdited: root.controller.textEdited(text)
        onSubmitted: root.controller.save(text)
    }

    IconButton {
        objectName: "clearButton"
        x: root.width - 23.5 - 15 / 2 - width / 2
        anchors.verticalCenter: field.verticalCenter
        icon: "clear"
        iconSize: 15
        color: Theme.textMuted
        text: "清空"
        onClicked: field.text = ""
    }

    Rectangle {
        objectName: "nickLine"
        x: 20
        y: field.y + field.height + 5
        width: root.width
        height: 1
        color: Qt.rgba(32 / 255, 29 / 255, 46 / 255)
    }
}
