pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Featured
import Fenniq.Ui

PagedListView {
    id: root

    required property SearchResults controller

    emptyText: "暂无相关主播，搜搜别的吧"
    model: controller.hits

    delegate: QVX_SearchUserTableCell {
        width: root.width
        onClicked: root.controller.openHit(index)
    }
}
