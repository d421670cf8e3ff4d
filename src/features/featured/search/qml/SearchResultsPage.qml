import QtQuick
import Fenniq.Featured
import Fenniq.Ui

Rectangle {
    id: root

    required property QVX_SearchDetailController controller

    color: Theme.background

    QVX_SearchHeader {
        id: header

        editable: false
        text: root.controller.searchkey
        onFieldTapped: root.controller.closeAtOnce()
        onCancelled: root.controller.cancleAction()
    }
    PageItemView {
        id: titles

        y: header.height
        height: 40
        pager: root.controller
        config.isAverageWith: true
        config.titleColorNormal: "#999999"
        config.lineSize: Qt.size(33, 6)
    }
    PagingView {
        anchors.fill: parent
        anchors.topMargin: titles.y + titles.height
        pager: root.controller
    }
}
