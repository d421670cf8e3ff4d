import QtQuick
import Fenniq.Featured
import Fenniq.Ui

Item {
    id: root

    required property QVX_RecommendController controller
    // Two to a row, 15 in from the sides and 12 apart.
    readonly property real tileWidth: Math.max(0, Math.floor((width - 42) / 2))
    readonly property size tileSize: Qt.size(tileWidth, Math.round(tileWidth * 110 / 167))

    ListView {
        id: table

        objectName: "recommendations"
        anchors.fill: parent
        anchors.topMargin: Theme.statusBarHeight + 66
        bottomMargin: Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.controller.cates

        // qmllint disable unqualified
        header: Column {
            width: table.width
            spacing: Theme.gapSmall

            Banner {
                width: parent.width
                margin: Theme.margin
                sources: root.controller.bannerImages
                onClicked: index => root.controller.openBannerLink(index)
            }
            QVX_Top10TableCell {
                width: parent.width
                videos: root.controller.top10
                tileSize: root.tileSize
                onPicked: position => root.controller.playTop(position)
            }
        }
        delegate: QVX_RecCateTableCell {
            required property int index

            width: table.width
            tileSize: root.tileSize
            onPicked: position => root.controller.playInCategory(index, position)
        }
    }
}
