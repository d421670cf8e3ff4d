import QtQuick
import Fenniq.Feed
import Fenniq.Ui

Rectangle {
    id: root

    required property QVX_AcountVideoPlayController controller

    color: Qt.rgba(0, 0, 0, 0.3)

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
