import QtQuick
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_TixiController controller

    owner: controller
    title: "申请提现"

    actions: BarButton {
        text: "账单"
        onClicked: root.controller.showBills()
    }

    ScrollColumn {
        anchors.fill: parent

        QVX_ScrollLabelView {
            width: parent.width
            visible: texts.length > 0
            radius: height / 2
            labelColor: Theme.textSecondary
            texts: root.controller.notices
        }

        BalanceCard {
            caption: "可提现金额"
            amount: root.controller.available
            icon: "wayWallet"
        }

        Card {
            padding: 0

            MenuRow {
                objectName: "way"
                icon: root.controller.wayIcon
                text: "提现账户"
                value: root.controller.wayTitle || "请选择"
                onClicked: root.controller.addTXWay()
            }

            Card {
                Label {
                    text: "提现金额"
                    color: Theme.textSecondary
                }

                AmountField {
                    sign: root.controller.currencySign
                    text: root.controller.amount
                    placeholder: root.controller.placeholder
                    locked: root.controller.busy
                    onEdited: root.controller.amount = text
                    onAllClicked: root.controller.allDraw()
                }

                Button {
                    objectName: "submit"
                    width: parent.width
                    text: "申请提现"
                    onClicked: root.controller.submitWithdraw()
                }
            }
        }

        Card {
            padding: 0

            MenuRow {
                text: "提现记录"
                showsLine: false
                onClicked: root.controller.showHistory()
            }
        }

        SmallPrint {
            topPadding: Theme.gapSmall
            horizontalAlignment: Text.AlignHCenter
            text: root.controller.rules
        }
    }
}
