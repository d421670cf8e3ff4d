import QtQuick
import Fenniq.Feed
import Fenniq.Ui

Rectangle {
    id: root

    required property QVX_AcountVideoPlayController controller

    color: Theme.background

    FeedView {
        objectName: "feed"
        anchors.fill: parent
        pager: root.controller.pager
    }
    RoundBackButton {
        x: Theme.margin
        y: Theme.statusBarHeight + 10
        onClicked: root.controller.navigationBarDidTapBack()
    }
}
