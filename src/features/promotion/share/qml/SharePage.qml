import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

PromotionPage {
    id: root

    required property QVX_ShareProfitController controller

    owner: controller
    title: "分享福利"
    fullBleed: true
    // A bar of 36 points under the status bar, clear at the top and the page's colour from 44 points down.
    bar.height: Theme.statusBarHeight + 36
    bar.color: Qt.alpha(Theme.background, Math.max(0, Math.min(1, scroller.contentY / 44)))
    backdrop: Rectangle {
        anchors.fill: parent
        gradient: Sweep {
            orientation: Gradient.Vertical
            from: Qt.rgba(105 / 255, 57 / 255, 143 / 255, 1)
            to: Qt.rgba(50 / 255, 13 / 255, 140 / 255, 1)
        }
    }
    // 80 by 30, 10 points in from the right edge and 3 under the status bar.
    actions: Item {
        width: 80 + 10 - 4 // The bar keeps its actions 4 points in.
        height: 30

        Button {
            objectName: "inviteRecordsButton"
            width: 80
            height: 30
            kind: Button.Plain
            fontSize: 14
            textColor: Qt.rgba(254 / 255, 213 / 255, 1 / 255, 1)
            text: "邀请记录"
            onClicked: root.controller.jilu()
        }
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
