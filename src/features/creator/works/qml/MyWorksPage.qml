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
        config.isAverageWith: true
        config.lineImage: "pageLineBg"
        config.lineSize: Qt.size(33, 4)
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
