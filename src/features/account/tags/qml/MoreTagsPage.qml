pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Account
import Fenniq.Ui

// Three tags to a row, each (W - 32) / 3 - 0.2 wide: its cover a third higher than wide with the name on a
// plate near its foot, and the collect button 10 below it.
Page {
    id: root

    required property QVX_MoreKWController controller

    owner: controller
    title: "更多口味"
    bar.showsLine: false

    PagedGridView {
        id: grid

        anchors.fill: parent
        model: root.controller.kws
        margin: 8
        // As the flow spreads the three over the width.
        spacing: 8.3
        topMargin: 0
        tileHeight: tileWidth * 4 / 3 + 44
        cellHeight: tileHeight + 5
        emptyText: ""

        delegate: Item {
            id: cell

            required property int index
            required property string title
            required property string cover
            required property bool collected
            readonly property real side: (root.width - 32) / 3 - 0.2

            width: grid.tileWidth
            height: grid.tileHeight

            Pressable {
                id: picture

                width: cell.side
                height: cell.side * 4 / 3
                pressedOpacity: 0.75
                text: cell.title
                onClicked: root.controller.openTag(cell.index)

                Picture {
                    anchors.fill: parent
                    source: cell.cover
                    placeholder: "starHeaderPh"
                    fillMode: Picture.Crop
                    radius: 5
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: parent.height - 6 - height
                    width: Math.min(name.implicitWidth, parent.width)
                    height: 20
                    radius: 5
                    color: Qt.rgba(51 / 255, 72 / 255, 93 / 255, 0.8)

                    TagTitle {
                        id: name

                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        iconSize: 14
                        leftPadding: 4 + iconSize
                        rightPadding: 4
                        size: 13
                        bold: true
                        opacity: 0.8
                        text: " " + cell.title + " "
                    }
                }
            }

            Pressable {
                objectName: "collect" + cell.title
                anchors.horizontalCenter: parent.horizontalCenter
                y: picture.height + 10
                width: 80
                height: 20
                text: cell.collected ? "已收藏" : "收藏"
                onClicked: root.controller.toggleCollect(cell.index)

                Rectangle {
                    anchors.fill: parent
                    radius: 5
                    color: cell.collected ? Qt.rgba(51 / 255, 72 / 255, 93 / 255) : Qt.rgba(213 / 255, 105 / 255, 95 / 255)
                }
                Label {
                    anchors.centerIn: parent
                    size: 12
                    text: cell.collected ? "已收藏" : "收藏"
                }
            }
        }

        AccountEmptyView {
            view: grid
            count: grid.count
            list: grid.list
            offset: 60
            text: "口味准备中"
            textAlpha: 0.6
        }
    }
}
