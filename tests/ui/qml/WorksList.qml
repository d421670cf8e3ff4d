import QtQuick
import Fenniq.Ui

Page {
    id: root

    required property var controller

    owner: controller

    PagedListView {
        objectName: "works"
        anchors.fill: parent
        model: root.controller.videos
        spacing: Theme.gapSmall

        delegate: VideoTile {
            x: 90
            width: 210
            height: 140
        }
    }
}
