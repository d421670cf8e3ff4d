pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Feed
import Fenniq.Ui

Rectangle {
    id: root

    required property QVX_HomeViewController controller

    color: Theme.background

    PageTurner {
        id: feeds

        anchors.fill: parent
        vertical: false
        index: root.controller.feedIndex
        count: 3
        onDragEnded: translation => root.controller.handleSideDrag(translation)

        Repeater {
            model: [{
                    "emptyText": "您还没有收藏的口味",
                    "emptyAction": "去收藏"
                }, {
                    "emptyText": "您还没有关注过别人，快去关注吧~",
                    "emptyAction": "去关注"
                }, {
                    "emptyText": "暂无推荐视频",
                    "emptyAction": ""
                }]

            Item {
                id: column

                required property int index
                required property var modelData

                x: Math.round((index - feeds.position) * width)
                width: feeds.width
                height: feeds.height
                visible: Math.abs(index - feeds.position) < 1

                FeedView {
                    objectName: "feed"
                    anchors.fill: parent
                    anchors.bottomMargin: -bottomInset
                    bottomInset: Theme.tabBarHeight
                    pager: root.controller.pager
                    feed: root.controller.feedAt(column.index)
                    emptyText: column.modelData.emptyText
                    emptyAction: column.modelData.emptyAction
                    onEmptyActionClicked: root.controller.clickKK()
                }
            }
        }
    }

    Shade {
        width: parent.width
        height: 110
        atTop: true
    }
    QVX_HomeTopSegView {
        y: Theme.statusBarHeight
        width: parent.width
        currentIndex: root.controller.feedIndex
        onSegBtnClick: index => root.controller.switchFeedTab(index)
        onSearchAction: root.controller.searchAction()
    }
}
