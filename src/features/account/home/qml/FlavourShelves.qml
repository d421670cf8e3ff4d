pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Account
import Fenniq.Ui

// One shelf to a collected tag, ((W - 60) / 3) * 4 / 3 + 50 high: its title 10 in from the top left, "更多" at
// the right end, and its videos in a strip from 40 down. The strip's tiles are (W - 60) / 3 wide and a third
// higher, 10 apart and 15 in from the ends; the strip starts right at its top, as tiles 20 lower would be cut
// off at the row's foot.
PagedListView {
    id: root

    required property QVX_FlavorVideosContoller controller
    readonly property real tileWidth: (width - 60) / 3
    readonly property real tileHeight: tileWidth * 4 / 3

    model: controller.rows
    topMargin: 30
    bottomMargin: 44
    endText: ""
    emptyText: ""

    delegate: Item {
        id: shelf

        required property int index
        required property string title
        required property var tiles

        width: root.width
        height: root.tileHeight + 50

        TagTitle {
            x: 10
            y: 10
            width: 120
            height: 20
            text: shelf.title
        }

        Pressable {
            x: root.width - 50
            y: 10
            width: 50
            height: 20
            text: "更多"
            onClicked: root.controller.openTag(shelf.index)

            Label {
                anchors.centerIn: parent
                color: Qt.rgba(0.6, 0.6, 0.6)
                text: "更多"
            }
        }

        ListView {
            y: 40
            width: shelf.width
            height: shelf.height - y
            leftMargin: 15
            rightMargin: 15
            orientation: ListView.Horizontal
            spacing: 10
            interactive: contentWidth + 30 > width
            model: shelf.tiles

            delegate: QVX_AcountVideoCell {
                required property var modelData

                width: root.tileWidth
                height: root.tileHeight
                cover: modelData.cover
                title: modelData.title
                likeText: modelData.likeText
                onClicked: root.controller.openPlayer(shelf.index, index)
            }
        }
    }

    AccountEmptyView {
        view: root
        count: root.count
        list: root.list
        text: "您还没有收藏的口味，快去看看吧~"
        textFrame: Qt.rect(0, 100, 220, 40)
        action: "去收藏"
        onActionClicked: root.controller.openMyTags()
    }
}
