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
    // The foot: 90 points above the bottom inset, the tick and its texts on one line 12.5 down, and "上传"
    // 320 by 40 at 40 down, in the plain 16-point font.
    Rectangle {
        id: foot

        y: parent.height - height
        width: parent.width
        height: 90 + Device.bottomInset
        color: Qt.rgba(51 / 255, 55 / 255, 93 / 255, 1)

        Pressable {
            objectName: "formAgreement"
            x: foot.width / 2 - 85
            y: 12.5
            width: agreeing.x + agreeing.width - x
            height: 17
            text: "我已阅读并同意"
            Accessible.role: Accessible.CheckBox
            Accessible.checked: root.controller.agreed
            onClicked: root.controller.selAgree()

            Item {
                y: 2.5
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
        }
        Label {
            id: agreeing

            objectName: "formAgreeing"
            x: foot.width / 2 - 70
            y: 12.5
            width: implicitWidth + 2
            height: 17
            verticalAlignment: Text.AlignVCenter
            text: "我已阅读并同意"
            size: 12
        }
        Pressable {
            x: agreeing.x + agreeing.width + 2
            y: 12.5
            width: 80
            height: 17
            text: "《上传须知》"
            onClicked: root.controller.goWe()

            Label {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                text: parent.text
                size: 12
                color: Qt.rgba(254 / 255, 44 / 255, 85 / 255, 1)
            }
        }
        Button {
            objectName: "formUpload"
            x: foot.width / 2 - 160
            y: 40
            width: 320
            implicitHeight: 40
            fontSize: 16
            bold: false
            sweepFrom: Qt.rgba(81 / 255, 95 / 255, 236 / 255, 1)
            sweepTo: Qt.rgba(254 / 255, 44 / 255, 85 / 255, 1)
            text: "上传"
            onClicked: root.controller.submitUpload()
        }
    }
}
