import QtQuick
import Fenniq.Account
import Fenniq.Ui

// A header of 200 points with the 60-point portrait 30 from its top, the camera over it and the hint 10 below,
// then the two rows of 50 points, each over a line of rgb(23, 23, 38).
Page {
    id: root

    required property QVX_UserInfoEditController controller

    component InfoRow: Pressable {
        id: row

        property alias value: valueLabel.text

        width: parent.width
        height: 50
        pressedOpacity: 0.75

        Label {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            size: 15
            text: row.text
        }
        Label {
            id: valueLabel

            anchors.right: arrow.left
            anchors.verticalCenter: parent.verticalCenter
            width: row.width / 2
            horizontalAlignment: Text.AlignRight
            maximumLineCount: 1
            opacity: 0.6
        }
        Icon {
            id: arrow

            anchors.right: parent.right
            anchors.rightMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            name: "arrowRight"
            size: 22
            color: Theme.textMuted
        }
        Rectangle {
            objectName: "rowLine"
            anchors.bottom: parent.bottom
            width: row.width
            height: 1
            color: Qt.rgba(23 / 255, 23 / 255, 38 / 255)
        }
    }

    owner: controller
    title: "编辑个人资料"

    Column {
        width: parent.width

        Item {
            width: parent.width
            height: 200

            Pressable {
                objectName: "headerBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 30
                width: 60
                height: 60
                text: "点击更换头像"
                onClicked: root.controller.editAvatar()

                Rectangle {
                    anchors.fill: parent
                    radius: 30
                    color: Qt.rgba(56 / 255, 59 / 255, 71 / 255)
                }
                Avatar {
                    size: 60
                    placeholder: "defaultHeader"
                    source: root.controller.avatar
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 30
                    color: "transparent"
                    border.width: 2
                    border.color: Qt.rgba(1, 1, 1, 0.8)
                }
                Icon {
                    anchors.centerIn: parent
                    width: 38
                    height: 31
                    name: "camera"
                }
            }

            Label {
                objectName: "tipsTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 30 + 60 + 10
                size: 15
                opacity: 0.8
                text: "点击更换头像"
            }
        }

        InfoRow {
            text: "名字"
            value: root.controller.nick
            onClicked: root.controller.editNick()
        }

        InfoRow {
            text: "性别"
            value: root.controller.genderText
            onClicked: root.controller.editGender()
        }
    }
}
