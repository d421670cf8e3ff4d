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

                // A feed's view is made when it is first shown: the one shown with the page once the page's first
                // frame is drawn, as until its first answer the feed has nothing to show.
                function showFeed() {
                    if (view.status === Loader.Null)
                        view.setSource("FeedView.qml", {
                                "objectName": "feed",
                                "bottomInset": Theme.tabBarHeight,
                                "pager": root.controller.pager,
                                "feed": root.controller.feedAt(column.index),
                                "emptyText": column.modelData.emptyText,
                                "emptyAction": column.modelData.emptyAction
                            });
                }

                onVisibleChanged: {
                    if (visible)
                        showFeed();
                }

                Connections {
                    target: column.Window.window
                    enabled: column.visible && view.status === Loader.Null

                    // Once the frame is announced, not while: its other listeners hear of it first.
                    function onFrameSwapped() {
                        afterFrame.start();
                    }
                }

                Timer {
                    id: afterFrame

                    interval: 0
                    onTriggered: column.showFeed()
                }

                Loader {
                    id: view

                    anchors.fill: parent
                    anchors.bottomMargin: -Theme.tabBarHeight
                    onLoaded: (item as FeedView).emptyActionClicked.connect(() => root.controller.clickKK())
                }
            }
        }
    }

    Shade {
        width: parent.width
        height: 110
        atTop: true
    }
    Still {
        y: Theme.statusBarHeight
        width: parent.width
        height: bar.height

        QVX_HomeTopSegView {
            id: bar

            objectName: "feedsBar"
            width: parent.width
            currentIndex: root.controller.feedIndex
            onSegBtnClick: index => root.controller.switchFeedTab(index)
            onSearchAction: root.controller.searchAction()
        }
    }
}
