pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Featured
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
        anchors.topMargin: header.height + Theme.gapTiny
        bottomMargin: Theme.margin
        padding: 0
        spacing: 0

        SectionTitle {
            text: "搜索历史"

            IconButton {
                anchors.right: parent.right
                anchors.rightMargin: Theme.gapTiny
                icon: "cleanASearchHis"
                text: "清空搜索历史"
                onClicked: root.controller.deleteSearchHistory()
            }
        }
        QVX_ErrorView {
            visible: history.count === 0
            spacing: 0
            picture: "iocn_kongkong.png"
            text: "暂无记录，搜索一下吧"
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
        Item {
            width: root.width
            height: Theme.gap
        }
        SectionTitle {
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
