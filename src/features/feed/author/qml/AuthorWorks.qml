pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Feed

// Three to a row, 8 points in from the sides and 8 apart from row to row.
PagedGridView {
    id: root

    required property QVX_MCenterVideosController controller

    model: controller.cateModels
    spacing: Theme.gapSmall
    topMargin: 0
    emptyText: ""

    delegate: VideoTile {
        onClicked: root.controller.play(index)
    }

    NoDataView {
        parent: root
        x: Math.round(root.width / 2 - 110)
        y: 60
        list: root.controller.cateModels
        text: "该主播暂无作品"
    }
}
