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

                    Icon {
                        name: root.controller.agreed ? "iocn_1" : "checkOff"
                        size: 20
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "我已阅读并同意"
                        color: Theme.textSecondary
                        size: 13
                    }
                }
            }
            Button {
                height: tick.height
                kind: Button.Plain
                compact: true
                padding: Theme.gapTiny
                textColor: Theme.accent
                text: "《上传须知》"
                onClicked: root.controller.goWe()
            }
        }
        Button {
            width: parent.width
            text: "上传"
            onClicked: root.controller.submitUpload()
        }
    }
}
