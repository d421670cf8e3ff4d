pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Featured
import Fenniq.Ui

PagedGridView {
    id: root

    required property SearchResults controller

    model: controller.hits
    columns: 2
    spacing: 10
    margin: 10
    emptyText: "暂无视频，搜搜别的吧"

    delegate: VideoTile {
        look: VideoTile.Detailed
        onClicked: root.controller.openHit(index)
    }
}
