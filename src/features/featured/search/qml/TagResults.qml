pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Featured
import Fenniq.Feed
import Fenniq.Ui

// Two to a row, each half the width less 12 points, against the two sides as a full row spreads them; 80
// high and 8 apart from row to row. Each cell is half the width, and the right one carries its tile at its
// right edge: a grid whose cells held the gap between the tiles would have room for one column only.
PagedGridView {
    id: root

    required property SearchResults controller

    emptyText: ""
    model: controller.hits
    columns: 2
    margin: 0
    topMargin: 0
    leftMargin: 0
    spacing: 12
    cellWidth: Math.max(1, Math.floor(width / 2))
    tileHeight: 80
    cellHeight: tileHeight + 8

    delegate: Item {
        id: cell

        required property int index
        required property string title
        required property string cover
        required property string countText

        width: root.cellWidth
        height: root.tileHeight

        QVX_SearchKWCollectionCell {
            x: cell.index % 2 === 0 ? 0 : root.width - root.cellWidth - width
            width: root.tileWidth
            height: root.tileHeight
            index: cell.index
            title: cell.title
            cover: cell.cover
            countText: cell.countText
            onClicked: root.controller.openHit(cell.index)
        }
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
