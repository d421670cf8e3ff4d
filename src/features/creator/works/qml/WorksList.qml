pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Creator

PagedListView {
    id: root

    required property WorksListController controller

    model: controller.works
    // A picture of 80 at 60 down, and the text in the middle of the 44 points that start 20 below it.
    emptyText: "暂无视频"
    emptyPicture: "iocn_kongkong.png"
    emptyPictureSize: 80
    emptyTop: 60
    emptySpacing: 32
    emptyColor: Qt.rgba(1, 1, 1, 0.6)

    delegate: QVX_OnlineTableCell {
        required property int index

        width: root.width
        inReview: root.controller.inReview
        playable: root.controller.playable
        onClicked: root.controller.playWork(index)
        onReasonAsked: root.controller.showRejectReason(index)
    }
}
