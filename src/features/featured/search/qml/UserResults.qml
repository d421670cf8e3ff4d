pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Featured
import Fenniq.Feed
import Fenniq.Ui

PagedListView {
    id: root

    required property SearchResults controller

    emptyText: ""
    model: controller.hits

    delegate: QVX_SearchUserTableCell {
        width: root.width
        onClicked: root.controller.openHit(index)
    }

    NoDataView {
        parent: root
        x: Math.round(root.width / 2 - 110)
        y: 60
        list: root.controller.hits
        text: "暂无相关主播，搜搜别的吧"
    }
}
