import QtQuick
import Fenniq.Account
import Fenniq.Ui

Page {
    id: root

    required property QVX_NicknameController controller

    owner: controller
    title: "修改名字"

    actions: Button {
        enabled: root.controller.canSave
        kind: Button.Plain
        text: "保存"
        onClicked: root.controller.save(field.text)
    }

    ScrollColumn {
        anchors.fill: parent

        TextField {
            id: field

            objectName: "nickNameTf"
            width: parent.width
            height: 50
            placeholder: "请输入新昵称"
            text: root.controller.storedNick
            onEdited: root.controller.textEdited(text)
            onSubmitted: root.controller.save(text)

            IconButton {
                visible: field.text !== ""
                icon: "clear"
                iconSize: 18
                color: Theme.textMuted
                text: "清空"
                onClicked: field.text = ""
            }
        }

        Label {
            leftPadding: Theme.gapTiny
            size: 13
            color: Theme.textMuted
            text: "30个自然日内可修改一次"
        }
    }
}
