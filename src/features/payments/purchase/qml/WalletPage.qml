pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_MyWalletControlller controller

    owner: controller
    title: "金币充值"

    actions: BarButton {
        text: "账单"
        onClicked: root.controller.jlClick()
    }

    BalanceCard {
        id: balance

        x: Theme.margin
        y: Theme.margin
        width: parent.width - 2 * x
        caption: "金币余额"
        amount: root.controller.balance
        icon: "walletCoin"
    }

    PackageGrid {
        id: packages

        anchors.top: balance.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        model: root.controller.payItems

        delegate: OptionTile {
            required property int index
            required property string title
            required property string price

            width: packages.tileWidth
            height: packages.tileHeight
            text: title
            detail: price
            icon: "coin"
            tint: Theme.gold
            selected: index === root.controller.selectedRow
            onClicked: root.controller.select(index)
        }
    }
}
