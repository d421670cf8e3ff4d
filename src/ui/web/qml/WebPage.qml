import QtQuick
import Fenniq.Ui

Page {
    id: root

    required property WebKitController controller

    owner: controller
    title: controller.title

    WebView {
        anchors.fill: parent
        controller: root.controller
    }
}
