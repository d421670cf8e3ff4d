import QtQuick
import Fenniq.Featured
import Fenniq.Feed
import Fenniq.Ui

Rectangle {
    id: root

    required property QVX_NewVideosController controller

    color: Qt.rgba(0, 0, 0, 0.3)
    clip: true

    FeedView {
        objectName: "feed"
        width: root.width
        height: root.height + bottomInset
        bottomInset: Theme.tabBarHeight
        pager: root.controller.pager
        emptyText: "客官，等会更新~"
    }
    // Under the tab's titles.
    Shade {
        width: root.width
        height: 130
        atTop: true
    }
}
