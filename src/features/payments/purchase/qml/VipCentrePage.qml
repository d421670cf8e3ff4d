pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_VIPCenterController controller

    owner: controller
    title: "开通会员"

    actions: BarButton {
        text: "充值记录"
        onClicked: root.controller.jlClick()
    }

    PlanList {
        id: plans

        anchors.fill: parent
        anchors.bottomMargin: parent.height - payBar.y
        model: root.controller.payItems

        delegate: QVX_VTableCell {
            width: plans.width
            selected: index === root.controller.selRow
            onClicked: root.controller.select(index)
        }
    }

    // The bar that buys the chosen plan: its price per period, and, where the plan is reduced, its coin price
    // and discount.
    Rectangle {
        id: payBar

        readonly property real moneyWidth: root.controller.period === "/永久" ? 78 : 64

        x: (parent.width - width) / 2
        y: parent.height - 70 - Device.bottomInset
        width: 325
        height: 50
        radius: 25
        color: "#2C2C2C"
        visible: plans.count > 0

        Label {
            x: 10
            y: 20
            width: 14
            height: 14
            size: 14
            text: "¥"
        }

        Label {
            id: money

            x: 24
            y: 10
            width: payBar.moneyWidth
            height: 30
            verticalAlignment: Text.AlignVCenter
            fits: true
            size: 24
            text: root.controller.price

            Label {
                x: money.contentWidth
                anchors.baseline: money.baseline
                size: 12
                text: root.controller.period
            }
        }

        Label {
            x: payBar.moneyWidth + 30
            y: 10
            width: 120
            height: 17
            size: 12
            color: "#F7C96B"
            text: root.controller.coinLine
        }

        Label {
            x: payBar.moneyWidth + 30
            y: 26
            width: 120
            height: 15
            size: 10
            color: Qt.rgba(232 / 255, 232 / 255, 232 / 255)
            text: root.controller.discountLine
        }

        Button {
            x: 190
            width: 135
            height: 50
            kind: Button.Gold
            fontSize: 16
            text: "立即开通"
            onClicked: root.controller.gozhifuClick()
        }
    }
}
