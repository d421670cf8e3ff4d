import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

PromotionPage {
    id: root

    required property QVX_ShareProfitController controller

    owner: controller
    title: "分享福利"
    fullBleed: true
    bar.color: Qt.alpha(Theme.background, Math.max(0, Math.min(1, scroller.contentY / 44)))

    actions: Button {
        kind: Button.Plain
        fontSize: Theme.fontBody
        textColor: Theme.gold
        text: "邀请记录"
        onClicked: root.controller.jilu()
    }

    ScrollColumn {
        id: scroller

        objectName: "poster"
        anchors.fill: parent
        padding: 0
        boundsBehavior: Flickable.StopAtBounds

        QVX_ShareCodeView {
            width: parent.width
            page: root.controller
        }
    }
}
