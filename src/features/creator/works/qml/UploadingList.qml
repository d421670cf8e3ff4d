pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Creator

PagedListView {
    id: root

    required property QVX_UploadingViewController controller

    topMargin: Theme.gapSmall
    model: controller.uploads
    emptyText: "没有正在上传的视频"

    delegate: QVX_UpLoadingTableCell {
        width: root.width
        onCancelled: root.controller.cancelUpload()
    }
}
