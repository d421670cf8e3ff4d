import QtQuick
import Fenniq.Ui
import Fenniq.Creator

Page {
    id: root

    required property QVX_AgreementController controller

    owner: controller
    title: controller.title

    WebView {
        width: parent.width
        height: foot.y
        controller: root.controller
    }
    BottomBar {
        id: foot

        color: Qt.rgba(51 / 255, 55 / 255, 93 / 255, 1)

        PanelButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "同意"
            onClicked: root.controller.ty()
        }
    }
}
