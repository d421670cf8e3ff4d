import QtQuick
import Fenniq.Ui

// PagedListView as a grid. A delegate takes its size from `tileWidth` and `tileHeight`, as VideoTile does.
//     PagedGridView { model: controller.videos; delegate: VideoTile { onClicked: controller.play(index) } }
GridView {
    id: root

    readonly property PagedListBase list: model instanceof PagedListBase ? model : null
    property int columns: 3
    property real spacing: 6
    // Between the tiles and the left, right and top edges.
    property real margin: Theme.gapSmall
    readonly property real tileWidth: cellWidth - spacing
    property real tileHeight: Math.round(tileWidth * 4 / 3)
    property alias emptyText: extras.emptyText
    property alias emptyColor: extras.emptyColor
    property alias emptyPicture: extras.emptyPicture
    // Where the empty view's picture and text stand across the grid, and how high the text's box is.
    property alias emptyPictureX: extras.emptyPictureX
    property alias emptyTextInset: extras.emptyTextInset
    property alias emptyTextHeight: extras.emptyTextHeight
    property alias emptyAction: extras.emptyAction
    property alias emptyTop: extras.emptyTop
    property alias refreshable: extras.refreshable
    property string endText: "已经到底了"

    signal emptyActionClicked

    cellWidth: Math.max(1, Math.floor((width - 2 * margin + spacing) / columns))
    cellHeight: tileHeight + spacing
    // A row of tiles is one gap narrower than its cells. It is centred, and the right margin gives up that
    // last gap, so that the grid keeps all its columns wherever the tiles and the gaps between them fit.
    leftMargin: Math.floor((width - columns * cellWidth + spacing) / 2)
    rightMargin: width - leftMargin - columns * cellWidth
    topMargin: margin
    contentX: -leftMargin
    clip: true
    flickableDirection: Flickable.VerticalFlick

    // qmllint disable unqualified
    footer: LoadMoreFooter {
        width: root.width - 2 * root.leftMargin
        list: root.list
        endText: root.endText
    }

    ListExtras {
        id: extras

        view: root
        count: root.count
        list: root.list
        header: root.headerItem
        onEmptyActionClicked: root.emptyActionClicked()
    }
}
