import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

// The commission rate of each agent level in each turnover band, across the screen and 1024 high, on its
// gradient from rgb(96, 30, 154) at the top to rgb(254, 167, 3) at the foot.
Rectangle {
    id: root

    required property QVX_CommissionController controller

    objectName: "rateCard"
    width: parent.width
    height: 1024

    gradient: Sweep {
        orientation: Gradient.Vertical
        from: Qt.rgba(96 / 255, 30 / 255, 154 / 255, 1)
        to: Qt.rgba(254 / 255, 167 / 255, 3 / 255, 1)
    }

    Column {
        id: content

        y: Theme.margin
        width: parent.width
        spacing: Theme.gapSmall

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "biaoti.png"
        }
        // The framed box that holds the grid.
        Rectangle {
            x: 5
            width: parent.width - 20
            height: rateTable.y + rateTable.height + Theme.gap
            color: "transparent"
            border.color: "#FFFF00"
            border.width: 3
            clip: true

            QVX_mDemenTableView {
                id: rateTable

                objectName: "rateTable"
                x: 5
                y: 30
                width: root.width - 30
                corner: "业绩\n分区"
                headings: root.controller.bands
                rows: root.controller.rates
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: (rateTable.y - height) / 2
                size: Theme.fontSmall
                color: Qt.rgba(234 / 255, 108 / 255, 1 / 255, 1)
                text: "左右滑动，查看全部业绩分区"
            }
        }
    }
}
