import QtQuick
import Fenniq.Ui

Rectangle {
    id: root

    required property var controller

    color: Theme.background

    PagedGridView {
        objectName: "works"
        anchors.fill: parent
        model: root.controller.videos
        emptyText: "该主播暂无作品"
        emptyAction: "去看看"

        delegate: VideoTile {
        }
    }
}
