pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Payments

RecordList {
    id: root

    required property OrderListController controller

    model: controller.records
    emptyText: "暂无充值，期待您的支持～"

    delegate: RecordCard {
        id: order

        required property string payment
        required property string time
        required property string orderNumber
        required property bool offersHelp

        rowHeight: 157
        statusBold: true
        sum: payment

        DetailLines {
            lines: ["充值时间：" + order.time, "订单号：" + order.orderNumber]
        }

        sumActions: [
            Button {
                kind: Button.Outline
                compact: true
                text: "复制单号"
                onClicked: root.controller.copyAction(order.orderNumber)
            },
            Button {
                visible: order.offersHelp
                kind: Button.Outline
                compact: true
                text: "联系客服"
                onClicked: root.controller.kefuAction()
            }
        ]
    }
}
