pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Creator

PagedListView {
    id: root

    required property WorksListController controller

    model: controller.works
    emptyText: "暂无视频"
    emptyPicture: "iocn_kongkong.png"

    delegate: QVX_OnlineTableCell {
        required property int index

        width: root.width
        inReview: root.controller.inReview
        playable: root.controller.playable
        onClicked: root.controller.playWork(index)
        onReasonAsked: root.controller.showRejectReason(index)
    }
}
