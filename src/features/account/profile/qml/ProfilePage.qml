import QtQuick
import Fenniq.Account
import Fenniq.Ui

Page {
    id: root

    required property QVX_UserInfoEditController controller

    owner: controller
    title: "编辑个人资料"

    ScrollColumn {
        anchors.fill: parent

        Pressable {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 164
            text: "点击更换头像"
            onClicked: root.controller.editAvatar()

            Avatar {
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.margin
                size: 96
                borderWidth: 2
                source: root.controller.avatar

                Icon {
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    name: "camera"
                }
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 124
                color: Theme.textSecondary
                text: "点击更换头像"
            }
        }

        Card {
            padding: 0

            MenuRow {
                text: "名字"
                value: root.controller.nick
                onClicked: root.controller.editNick()
            }

            MenuRow {
                text: "性别"
                value: root.controller.genderText
                showsLine: false
                onClicked: root.controller.editGender()
            }
        }
    }
}
