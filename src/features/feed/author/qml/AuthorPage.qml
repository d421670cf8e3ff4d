import QtQuick
import Fenniq.Ui
import Fenniq.Feed

Page {
    id: root

    required property QVX_UserMCenterController controller

    owner: controller
    fullBleed: true
    // The bar takes over the name as the header scrolls away.
    title: scroller.collapse > 0.6 ? controller.header.nick : ""
    bar.color: Qt.alpha(Theme.panel, Math.min(1, 3 * scroller.collapse))

    NestedScrollView {
        id: scroller

        objectName: "authorScroller"
        anchors.fill: parent
        pager: root.controller
        topInset: Theme.navBarHeight
        strip.config.leftRightMargin: 8
        strip.config.titleColorNormal: "#999999"
        strip.config.lineImage: "pageLineBg"
        strip.config.lineSize: Qt.size(33, 6)
        strip.config.lineViewLocation: QtConstants.AlignLeft

        AuthorHeader {
            width: root.width
            controller: root.controller
        }
    }
}
