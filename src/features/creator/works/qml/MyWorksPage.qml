import QtQuick
import Fenniq.Ui
import Fenniq.Creator

Page {
    id: root

    required property QVX_MyWorkController controller

    owner: controller
    title: "我的作品"

    PageItemView {
        id: strip

        height: 48
        pager: root.controller
        config.leftRightMargin: 8
        config.isAverageWith: true
        config.lineSize: Qt.size(60, 3)
        onItemClicked: index => root.controller.selectTitle(index)

        Rectangle {
            anchors.fill: parent
            z: -1
            color: Qt.rgba(51 / 255, 55 / 255, 93 / 255, 1)
        }
        Rectangle {
            y: 45
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.1)
        }
    }
    PagingView {
        anchors.top: strip.bottom
        anchors.bottom: foot.top
        width: parent.width
        pager: root.controller
    }
    // A clear foot of 60 points over the bottom inset, with a button of 320 by 40 on the upload sweep.
    Item {
        id: foot

        anchors.bottom: parent.bottom
        width: parent.width
        height: 60 + Device.bottomInset

        Button {
            objectName: "worksUpload"
            x: (parent.width - width) / 2
            y: 10
            width: 320
            height: 40
            fontSize: 16
            bold: false
            sweepFrom: Qt.rgba(81 / 255, 95 / 255, 236 / 255, 1)
            sweepTo: Qt.rgba(254 / 255, 44 / 255, 85 / 255, 1)
            text: "上传"
            onClicked: root.controller.goUp()
        }
    }
}
