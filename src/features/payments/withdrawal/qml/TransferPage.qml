import QtQuick
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_WithDrawCoinController controller

    owner: controller
    title: "佣金转金币"
    bar.height: Theme.statusBarHeight + 36

    BarButton {
        page: root
        rightInset: 110
        width: 100
        text: "转金币记录"
        onClicked: root.controller.coinJLClick()
    }

    ScrollColumn {
        anchors.fill: parent

        BalanceCard {
            caption: "佣金折合金币"
            amount: root.controller.available
            amountSize: 22
            icon: "walletCoin"
        }

        Card {
            Label {
                text: "转入金币数"
                color: Theme.textSecondary
            }

            AmountField {
                text: root.controller.amount
                placeholder: root.controller.placeholder
                placeholderColor: Qt.rgba(1, 1, 1, 0.6)
                locked: root.controller.busy
                onEdited: root.controller.amount = text
                onAllClicked: root.controller.allDraw()
            }

            Button {
                width: parent.width
                enabled: !root.controller.busy
                text: "确认转入"
                onClicked: root.controller.confirm()
            }
        }

        SmallPrint {
            topPadding: Theme.gapSmall
            horizontalAlignment: Text.AlignHCenter
            text: "转入的金币会存进钱包，可用于开通会员和购买视频"
        }
    }
}
