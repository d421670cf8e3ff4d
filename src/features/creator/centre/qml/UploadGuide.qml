import QtQuick
import Fenniq.Ui
import Fenniq.Creator

Popup {
    id: root

    required property QVX_ShitAlert controller

    // Laid over the window and taken off it, with no motion.
    owner: controller
    arrivesAtOnce: true
    leavesAtOnce: true
    dimFades: false
    dim: "#B8000000"

    Item {
        anchors.fill: parent

        // Shines through the dimming, where the page has its button.
        UploadButton {
            objectName: "guidedUpload"
            x: parent.width - 80
            y: Theme.statusBarHeight + 8
            onClicked: root.controller.goUp()
        }
        Column {
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: Theme.navBarHeight
            spacing: Theme.gap

            Icon {
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap
                name: "jiantou.png"
                size: 48
                rotation: 180
            }
            Rectangle {
                width: 180
                height: 50
                radius: Theme.radiusLarge
                gradient: Sweep {
                    from: Theme.gradientStart
                    to: Theme.gradientEnd
                }

                Label {
                    anchors.centerIn: parent
                    text: "点击这里上传视频"
                    size: Theme.fontLarge
                    bold: true
                }
            }
            Button {
                objectName: "guideDismiss"
                anchors.horizontalCenter: parent.horizontalCenter
                height: 38
                kind: Button.Outline
                outlineColor: "white"
                text: "我知道了"
                onClicked: root.controller.close()
            }
        }
    }
}
