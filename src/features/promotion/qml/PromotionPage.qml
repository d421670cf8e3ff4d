import QtQuick
import Fenniq.Ui

// A page with the share bar at its foot. Children fill the space above the bar.
Page {
    id: root

    property alias showsTips: shareBar.showsTips
    default property alias body: area.data

    Item {
        id: area

        width: parent.width
        height: shareBar.y
    }
    ShareBar {
        id: shareBar

        page: root.owner
    }
}
