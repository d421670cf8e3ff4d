import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

PromotionPage {
    id: root

    required property QVX_CommissionController controller

    owner: controller
    title: "日赚万元"

    ScrollColumn {
        id: scroller

        objectName: "discoverScroller"
        anchors.fill: parent
        interactive: true
        padding: 0
        spacing: 0

        QVX_FindHeadView {
            controller: root.controller
        }
        QVX_CommissionHeadView {
            controller: root.controller
        }
        Item {
            width: 1
            height: 0
        }
    }
    RefreshHeader {
        flickable: scroller
        busy: root.controller.loading
        onTriggered: root.controller.load()
    }
}
