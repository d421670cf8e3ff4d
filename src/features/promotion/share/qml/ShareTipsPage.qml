import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

PromotionPage {
    id: root

    required property QVX_ShareSkillController controller

    owner: controller
    title: controller.title
    showsTips: false

    WebView {
        anchors.fill: parent
        controller: root.controller
    }
}
