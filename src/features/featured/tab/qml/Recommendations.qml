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
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: root.controller.cates

        // qmllint disable unqualified
        header: Column {
            width: table.width

            // Light grey until its pictures come.
            Rectangle {
                width: parent.width
                height: Math.round(parent.width * 150 / 375)
                color: Qt.rgba(2 / 3, 2 / 3, 2 / 3)

                Banner {
                    anchors.fill: parent
                    margin: 0
                    radius: 0
                    placeholder: ""
                    dots.anchors.bottomMargin: 20 - dots.height / 2
                    sources: root.controller.bannerImages
                    onClicked: index => root.controller.openBannerLink(index)
                }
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
