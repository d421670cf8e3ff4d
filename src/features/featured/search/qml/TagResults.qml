pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Featured
import Fenniq.Feed
import Fenniq.Ui

// Two to a row, each half the width less 12 points, at the two sides; 80 high and 8 apart from row to row.
PagedGridView {
    id: root

    required property SearchResults controller

    emptyText: ""
    model: controller.hits
    columns: 2
    margin: 0
    topMargin: 0
    spacing: width - 2 * Math.floor((width - 24) / 2)
    tileHeight: 80
    cellHeight: tileHeight + 8

    delegate: QVX_SearchKWCollectionCell {
        width: root.tileWidth
        height: root.tileHeight
        onClicked: root.controller.openHit(index)
    }

    NoDataView {
        parent: root
        x: Math.round(root.width / 2 - 110)
        y: 170
        large: true
        list: root.controller.hits
        text: "没有发现相关口味，搜搜别的吧"
    }
}
