import QtQuick
import Fenniq.Ui

// A page of lists side by side, under its bar with the bar's line, a strip of their titles and perhaps a band.
Page {
    id: root

    required property VCPageController controller
    readonly property alias strip: strip
    // A band between the strip and the lists, where the page has one.
    property real bandHeight: 0

    owner: controller

    PageItemView {
        id: strip

        pager: root.controller
    }

    Rectangle {
        anchors.top: strip.bottom
        width: root.width
        height: root.bandHeight
        color: Qt.rgba(1, 1, 1, 0.1)
    }

    PagingView {
        anchors.fill: parent
        anchors.topMargin: strip.height + root.bandHeight
        pager: root.controller
    }
}
