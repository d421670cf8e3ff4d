pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Account
import Fenniq.Ui

// Three to a row, (W - 36) / 3 wide and a third higher than wide, 8 apart, 10 in from the sides and 5 from
// the top.
PagedGridView {
    id: root

    required property QVX_FavorVideosController controller

    model: controller.rows
    margin: 10
    spacing: 8
    topMargin: 5
    bottomMargin: 108
    tileHeight: tileWidth * 4 / 3
    endText: ""
    emptyText: ""

    delegate: QVX_AcountVideoCell {
        width: root.tileWidth
        height: root.tileHeight
        onClicked: root.controller.openPlayer(index)
    }

    AccountEmptyView {
        view: root
        count: root.count
        list: root.list
        text: root.controller.emptyText
        action: root.controller.emptyAction
        onActionClicked: root.controller.showHome()
    }
}
