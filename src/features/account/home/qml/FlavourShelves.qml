pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Fenniq.Account
import Fenniq.Ui

PagedListView {
    id: root

    required property QVX_FlavorVideosContoller controller

    model: controller.rows
    endText: ""
    emptyTop: Theme.gapLarge
    emptyText: "您还没有收藏的口味，快去看看吧~"
    emptyAction: "去收藏"
    onEmptyActionClicked: controller.openMyTags()

    delegate: Column {
        id: shelf

        required property int index
        required property string title
        required property var tiles

        width: root.width

        RowLayout {
            x: Theme.margin
            width: shelf.width - x - Theme.gapTiny
            height: Theme.touchSize

            TagTitle {
                Layout.fillWidth: true
                text: shelf.title
            }

            Button {
                kind: Button.Plain
                compact: true
                textColor: Theme.textMuted
                text: "更多"
                onClicked: root.controller.openTag(shelf.index)
            }
        }

        ListView {
            x: Theme.margin
            width: shelf.width - 2 * x
            height: 146
            displayMarginBeginning: x
            displayMarginEnd: x
            orientation: ListView.Horizontal
            spacing: Theme.gapSmall
            interactive: contentWidth > width
            model: shelf.tiles

            delegate: VideoTile {
                required property var modelData

                width: 106
                height: 142
                cover: modelData.cover
                title: modelData.title
                likeText: modelData.likeText
                durationText: modelData.durationText
                nick: modelData.nick
                avatar: modelData.avatar
                onClicked: root.controller.openPlayer(shelf.index, index)
            }
        }
    }
}
