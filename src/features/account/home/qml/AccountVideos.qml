pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Account
import Fenniq.Ui

PagedGridView {
    id: root

    required property QVX_FavorVideosController controller

    model: controller.rows
    margin: Theme.margin
    topMargin: Theme.gapSmall
    endText: ""
    emptyTop: Theme.gapLarge
    emptyText: controller.emptyText
    emptyAction: controller.emptyAction
    onEmptyActionClicked: controller.showHome()

    delegate: VideoTile {
        onClicked: root.controller.openPlayer(index)
    }
}
