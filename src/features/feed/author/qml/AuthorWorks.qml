pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Feed

PagedGridView {
    id: root

    required property QVX_MCenterVideosController controller

    model: controller.cateModels
    spacing: Theme.gapSmall
    emptyText: "该主播暂无作品"

    delegate: VideoTile {
        onClicked: root.controller.play(index)
    }
}
