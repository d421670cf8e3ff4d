pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_WithDrawHisController controller

    owner: controller
    title: "提现记录"
    bar.height: Theme.statusBarHeight + 36

    RecordList {
        anchors.fill: parent
        model: root.controller.records
        emptyText: "还没有添加提现记录"

        delegate: RecordCard {
            id: withdrawal

            required property string amount
            required property var lines
            required property string failure
            required property bool failed

            rowHeight: failed ? 210 : 180
            sum: amount

            DetailLines {
                lines: withdrawal.lines
            }

            DetailLines {
                lines: [withdrawal.failure]
                color: Theme.danger
            }
        }
    }
}
