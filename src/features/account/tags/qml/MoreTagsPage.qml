pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Account
import Fenniq.Ui

Page {
    id: root

    required property QVX_MoreKWController controller

    owner: controller
    title: "更多口味"

    PagedGridView {
        id: grid

        anchors.fill: parent
        model: root.controller.kws
        margin: Theme.gap
        spacing: 10
        tileHeight: Math.round(tileWidth * 4 / 3) + 44
        emptyText: "口味准备中"

        delegate: Column {
            id: cell

            required property int index
            required property string title
            required property string cover
            required property bool collected

            spacing: Theme.gapSmall

            CoverTile {
                width: grid.tileWidth
                height: grid.tileHeight - 44
                radius: Theme.radius
                source: cell.cover
                text: cell.title
                onClicked: root.controller.openTag(cell.index)

                TagTitle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: Theme.gapSmall
                    size: Theme.fontBody
                    text: cell.title
                }
            }

            Button {
                objectName: "collect" + cell.title
                anchors.horizontalCenter: parent.horizontalCenter
                width: 84
                height: 28
                kind: cell.collected ? Button.Secondary : Button.Primary
                compact: true
                text: cell.collected ? "已收藏" : "收藏"
                onClicked: root.controller.toggleCollect(cell.index)
            }
        }
    }
}
