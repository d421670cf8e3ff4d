import QtQuick
import Fenniq.Ui

// A page of lists side by side, under a strip of their titles.
Page {
    id: root

    required property VCPageController controller

    owner: controller
    bar.showsLine: false

    PageItemView {
        id: strip

        pager: root.controller
        config.isAverageWith: true
        config.leftRightMargin: 64
        config.lineImage: "pageLineBg"
    }

    Separator {
        anchors.bottom: strip.bottom
    }

    PagingView {
        anchors.fill: parent
        anchors.topMargin: strip.height
        pager: root.controller
    }
}
