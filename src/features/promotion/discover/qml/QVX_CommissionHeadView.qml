import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

// The commission rate of each agent level in each turnover band, on the programme's orange, across the screen.
Rectangle {
    id: root

    required property QVX_CommissionController controller

    width: parent.width
    height: content.height + Theme.margin
    color: Qt.rgba(253 / 255, 193 / 255, 96 / 255, 1)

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
