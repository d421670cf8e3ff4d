pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Featured
import Fenniq.Feed
import Fenniq.Ui

// Two to a row, 10 points in from the sides and 10 apart, with 108 points of room below the last.
PagedGridView {
    id: root

    required property SearchResults controller

    model: controller.hits
    columns: 2
    spacing: 10
    margin: 10
    topMargin: 0
    bottomMargin: 108
    emptyText: ""

    delegate: QVX_DiscoverSearchVideoCell {
        onClicked: root.controller.openHit(index)
    }

    NoDataView {
        parent: root
        x: Math.round(root.width / 2 - 110)
        y: 60
        list: root.controller.hits
        text: "暂无视频，搜搜别的吧"
    }
}
