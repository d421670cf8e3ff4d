pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Account
import Fenniq.Ui

// Under a bar without a title: the tag's name, "简介" and its description from 16 in, the collect button at the
// right, the count of its videos 10 above the header's foot, and the header 120 points higher than the
// description. The grid below has three tiles to a row, (W - 32) / 3 - 0.2 wide, 8 apart.
Page {
    id: root

    required property QVX_KWDetailController controller

    owner: controller
    bar.showsLine: false
    bar.height: Theme.statusBarHeight + 36

    Item {
        id: head

        width: root.width
        height: (description.text === "" ? 0 : description.implicitHeight) + 120

        TagTitle {
            objectName: "tagName"
            x: 16
            y: 16
            width: Math.min(Math.max(120, implicitWidth), root.width - 108 - 24)
            height: 20
            size: 18
            text: root.controller.title
        }

        Label {
            x: 18
            y: 44
            width: root.width - 40
            height: 20
            text: "简介"
        }

        Label {
            id: description

            x: 18
            y: 64
            width: root.width - 40
            wrapMode: Text.Wrap
            maximumLineCount: 1000
            elide: Text.ElideNone
            text: root.controller.description
        }

        Pressable {
            objectName: "collect"
            x: root.width - 108
            y: 10
            width: 100
            height: 40
            text: root.controller.collected ? "已收藏" : "收藏"
            onClicked: root.controller.toggleCollect()

            Rectangle {
                anchors.fill: parent
                radius: 20
                color: root.controller.collected ? Qt.rgba(53 / 255, 188 / 255, 203 / 255) : Qt.rgba(213 / 255, 105 / 255, 95 / 255)
            }
            Label {
                anchors.centerIn: parent
                size: 16
                text: root.controller.collected ? "已收藏" : "收藏"
            }
        }

        Label {
            objectName: "videoCount"
            x: 30
            y: head.height - 10 - height
            size: 15
            text: root.controller.countText
        }
    }

    PagedGridView {
        id: grid

        anchors.top: head.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        model: root.controller.videos
        margin: 8
        // As the flow spreads the three over the width.
        spacing: 8.3
        topMargin: 10
        tileHeight: tileWidth * 4 / 3
        cellHeight: tileHeight + 8
        emptyText: ""

        delegate: QVX_AcountVideoCell {
            width: grid.tileWidth
            height: grid.tileHeight
            blankFirst: false
            onClicked: root.controller.openPlayer(index)
        }

        AccountEmptyView {
            view: grid
            count: grid.count
            list: grid.list
            offset: 60
            text: "口味视频准备中～"
            textAlpha: 0.6
        }
    }
}
