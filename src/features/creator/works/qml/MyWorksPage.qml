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
    BottomBar {
        id: foot

        Button {
            width: parent.width
            text: "上传"
            onClicked: root.controller.goUp()
        }
    }
}
