import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

PromotionPage {
    id: root

    required property QVX_ShareSkillController controller

    owner: controller
    title: controller.title
    bar.height: Theme.statusBarHeight + 36
    bar.showsLine: false
    showsTips: false

    WebView {
        anchors.fill: parent
        controller: root.controller
    }
}
