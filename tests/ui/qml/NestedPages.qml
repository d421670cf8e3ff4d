import QtQuick
import Fenniq.Ui

Page {
    id: root

    required property VCPageController controller

    owner: controller

    NestedScrollView {
        objectName: "nested"
        anchors.fill: parent
        pager: root.controller
        strip.config.isAverageWith: true

        Label {
            width: parent.width
            height: 200
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "页头"
        }
    }
}
