pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_VIPCenterController controller

    // The button's picture is the palette's accent.
    readonly property color buyColor: Qt.rgba(213 / 255, 105 / 255, 95 / 255)

    owner: controller
    title: "开通会员"
    bar.height: Theme.statusBarHeight + 36

    BarButton {
        page: root
        fontSize: 16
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

        objectName: "payBar"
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

        // The coin price and the discount take what room the button leaves them, and shrink to fit it:
        // at their own width a lifetime plan's would run under the button.
        Label {
            x: payBar.moneyWidth + 30
            y: 10
            width: buy.x - x - Theme.gapTiny
            height: 17
            fits: true
            size: 12
            color: "#F7C96B"
            text: root.controller.coinLine
        }

        Label {
            x: payBar.moneyWidth + 30
            y: 26
            width: buy.x - x - Theme.gapTiny
            height: 15
            fits: true
            size: 10
            color: Qt.rgba(232 / 255, 232 / 255, 232 / 255)
            text: root.controller.discountLine
        }

        // The bar's round end clips the button's right corners.
        Pressable {
            id: buy

            objectName: "gozhifuClick"
            x: 190
            width: 135
            height: 50
            text: "立即开通"
            onClicked: root.controller.gozhifuClick()

            Rectangle {
                anchors.fill: parent
                radius: payBar.radius
                color: root.buyColor

                Rectangle {
                    width: parent.radius
                    height: parent.height
                    color: parent.color
                }
            }
            Label {
                anchors.centerIn: parent
                size: 16
                color: "black"
                font.weight: Font.Medium
                text: buy.text
            }
        }
    }
}
