pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Featured
import Fenniq.Feed
import Fenniq.Ui

Rectangle {
    id: root

    required property QVX_SearchMainController controller

    color: Theme.background
    Component.onCompleted: header.startEditing()

    Connections {
        function onShownChanged() {
            if (root.controller.shown)
                header.startEditing();
        }

        target: root.controller
    }
    QVX_SearchHeader {
        id: header

        onSubmitted: root.controller.submitSearchText(text)
        onCancelled: root.controller.close()
    }
    ScrollColumn {
        anchors.fill: parent
        anchors.topMargin: header.height
        padding: 0
        spacing: 0

        SearchSectionHeader {
            text: "搜索历史"

            IconButton {
                x: parent.width - 62
                width: 40
                height: 40
                icon: "cleanASearchHis"
                text: "清空搜索历史"
                onClicked: root.controller.deleteSearchHistory()
            }
        }
        // With no history its header is 160 points high, and the empty view lies 60 points down.
        Item {
            width: root.width
            height: 120
            visible: history.count === 0

            NoDataView {
                x: Math.round(root.width / 2 - 110)
                y: 60 - 40
                visible: true
                text: "暂无记录，搜索一下吧"
            }
        }
        Repeater {
            id: history

            model: root.controller.historySearchs

            QVX_SearchHistoryTableCell {
                required property int index
                required property string modelData

                width: root.width
                text: modelData
                onClicked: root.controller.search(modelData)
                onDeleteRequested: root.controller.deleteHistoryItem(index)
            }
        }
        SearchSectionHeader {
            text: "热门历史"
        }
        Repeater {
            model: root.controller.hotKeys

            QVX_HotSearchTableCell {
                width: root.width
                onClicked: root.controller.search(name)
            }
        }
    }
}
