import QtQuick
import Fenniq.Messages
import Fenniq.Ui

Page {
    id: root

    required property QVX_SystemMsgController controller

    owner: controller
    title: "系统通知"

    PagedListView {
        anchors.fill: parent
        model: root.controller.notices
        refreshable: false
        emptyTop: 60
        emptyPictureSize: 80
        emptySpacing: 32
        emptyText: "暂无通知"
        emptyColor: Qt.rgba(1, 1, 1, 0.6)
        endText: ""

        delegate: QVX_SysMsgTableCell {
        }
    }
}
