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
    Rectangle {
        id: foot

        objectName: "agreementFoot"
        y: parent.height - height
        width: parent.width
        height: 50 + Device.bottomInset
        color: Theme.panel

        PanelButton {
            objectName: "agree"
            x: parent.width / 2 - 49
            y: 9
            text: "同意"
            onClicked: root.controller.ty()
        }
    }
}
