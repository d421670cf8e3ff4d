import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

// The commission rate of each agent level in each turnover band.
Column {
    id: root

    required property QVX_CommissionController controller

    width: parent.width
    spacing: Theme.gap

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: "biaoti.png"
    }
    QVX_mDemenTableView {
        objectName: "rateTable"
        width: parent.width
        corner: "业绩\n分区"
        headings: root.controller.bands
        rows: root.controller.rates
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        size: Theme.fontSmall
        color: Theme.textMuted
        text: "左右滑动，查看全部业绩分区"
    }
}
