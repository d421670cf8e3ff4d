import QtQuick
import Fenniq.Featured
import Fenniq.Ui

Rectangle {
    id: root

    required property QVX_JXController controller

    color: Theme.background

    PagingView {
        anchors.fill: parent
        pager: root.controller
    }
    PageItemView {
        y: Theme.statusBarHeight + Theme.gapSmall
        height: 48
        pager: root.controller
        config.leftRightMargin: 80
        config.isAverageWith: true
        config.titleFontSelected: Theme.fontTitle
        config.lineSize: Qt.size(18, 5)
        // Level with the home page's titles, which sit in a lower bar.
        config.titleRise: 24 - 10
    }
}
