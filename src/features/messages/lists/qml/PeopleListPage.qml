pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Messages
import Fenniq.Ui

Page {
    id: root

    required property PeopleListController controller

    owner: controller
    title: controller.title

    PagedListView {
        anchors.fill: parent
        model: root.controller.rows
        refreshable: false
        emptyTop: 60
        emptyPictureSize: 80
        emptySpacing: 32
        emptyColor: Qt.rgba(1, 1, 1, 0.6)
        endText: ""

        delegate: QVX_MsgTypeTableCell {
            required property int index
            required avatar

            height: 70
            onClicked: root.controller.openRow(index)
        }
    }
}
