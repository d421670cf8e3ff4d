import QtQuick
import Fenniq.Ui
import Fenniq.Feed

Page {
    id: root

    required property QVX_UserMCenterController controller

    owner: controller
    bar.color: Qt.rgba(51 / 255, 72 / 255, 93 / 255)
    bar.showsLine: false

    // Under the bar: the header's 200 points, the section's strip 40 high, and the works.
    NestedScrollView {
        id: scroller

        objectName: "authorScroller"
        anchors.fill: parent
        pager: root.controller
        strip.height: 40
        strip.config.leftRightMargin: 8
        strip.config.titleColorNormal: Qt.rgba(153 / 255, 153 / 255, 153 / 255)
        strip.config.lineColor: "transparent"
        strip.config.lineImage: "pageLineBg"
        strip.config.lineSize: Qt.size(33, 6)
        strip.config.lineViewLocation: QtConstants.AlignLeft

        AuthorHeader {
            width: root.width
            controller: root.controller
        }
    }
}
