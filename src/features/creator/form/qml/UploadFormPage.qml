import QtQuick
import Fenniq.Ui
import Fenniq.Creator

Page {
    id: root

    required property QVX_UpSelDetailController controller

    owner: controller
    title: "上传视频"

    UploadFormEntries {
        width: parent.width
        height: foot.y
        entries: root.controller.headView
    }
    BottomBar {
        id: foot

        color: Qt.rgba(51 / 255, 55 / 255, 93 / 255, 1)

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Pressable {
                width: tick.width
                height: tick.height
                text: "我已阅读并同意"
                Accessible.role: Accessible.CheckBox
                Accessible.checked: root.controller.agreed
                onClicked: root.controller.selAgree()

                Row {
                    id: tick

                    spacing: Theme.gapTiny

                    Item {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 11
                        height: 11

                        Icon {
                            anchors.fill: parent
                            visible: root.controller.agreed
                            name: "iocn_1"
                        }
                        Rectangle {
                            anchors.fill: parent
                            visible: !root.controller.agreed
                            color: Qt.rgba(81 / 255, 95 / 255, 236 / 255, 1)
                        }
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "我已阅读并同意"
                        size: 12
                    }
                }
            }
            Button {
                height: tick.height
                kind: Button.Plain
                compact: true
                padding: Theme.gapTiny
                fontSize: 12
                textColor: Qt.rgba(254 / 255, 44 / 255, 85 / 255, 1)
                text: "《上传须知》"
                onClicked: root.controller.goWe()
            }
        }
        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(320, parent.width)
            implicitHeight: 40
            fontSize: 16
            sweepFrom: Qt.rgba(81 / 255, 95 / 255, 236 / 255, 1)
            sweepTo: Qt.rgba(254 / 255, 44 / 255, 85 / 255, 1)
            text: "上传"
            onClicked: root.controller.submitUpload()
        }
    }
}
