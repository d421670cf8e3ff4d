import QtQuick
import Fenniq.Featured
import Fenniq.Feed
import Fenniq.Ui

Item {
    id: root

    required property QVX_NewVideosController controller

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
