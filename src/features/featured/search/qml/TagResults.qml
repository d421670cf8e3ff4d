pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Featured
import Fenniq.Ui

PagedGridView {
    id: root

    required property SearchResults controller

    emptyText: "没有发现相关口味，搜搜别的吧"
    model: controller.hits
    columns: 2
    spacing: Theme.gapSmall
    margin: 10
    tileHeight: 80

    delegate: QVX_SearchKWCollectionCell {
        width: root.tileWidth
        height: root.tileHeight
        onClicked: root.controller.openHit(index)
    }
}
