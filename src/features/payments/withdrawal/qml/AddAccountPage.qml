pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_CAccountController controller
    readonly property bool usdt: controller.kind === QVX_CAccountController.Usdt
    readonly property bool bankCard: controller.kind === QVX_CAccountController.BankCard
    readonly property var kinds: [QVX_CAccountController.Usdt, QVX_CAccountController.BankCard, QVX_CAccountController.Alipay]

    owner: controller
    title: "添加账户"
    bar.height: Theme.statusBarHeight + 36
    bar.showsLine: false

    PageItemView {
        id: strip

        enabled: !root.controller.busy
        titles: ["USDT", "银行卡", "支付宝"]
        currentIndex: root.kinds.indexOf(root.controller.kind)
        config.isAverageWith: true
        config.titleColorNormal: Qt.rgba(1, 1, 1, 0.6)
        config.titleColorSelected: Qt.rgba(213 / 255, 105 / 255, 95 / 255)
        config.lineImage: "pageLineBg"
        onItemClicked: index => root.controller.chooseKind(root.kinds[index])
    }

    ScrollColumn {
        anchors.fill: parent
        anchors.topMargin: strip.height
        spacing: Theme.gapLarge

        Card {
            enabled: !root.controller.busy

            Label {
                width: parent.width
                visible: root.usdt
                text: "提币网络：" + root.controller.network
                maximumLineCount: 1
                color: Theme.textSecondary
            }

            Flow {
                width: parent.width
                visible: root.usdt
                spacing: Theme.gapSmall

                Repeater {
                    model: root.controller.networks

                    Chip {
                        required property string modelData

                        text: modelData
                        selected: modelData === root.controller.network
                        onClicked: root.controller.network = modelData
                    }
                }
            }

            TextField {
                objectName: "username"
                width: parent.width
                visible: !root.usdt
                placeholder: "姓  名"
                text: root.controller.username
                onEdited: root.controller.username = text
            }

            TextField {
                objectName: "bank"
                width: parent.width
                visible: root.bankCard
                placeholder: "银行卡开户行"
                text: root.controller.bank
                onEdited: root.controller.bank = text
            }

            TextField {
                objectName: "account"
                width: parent.width
                placeholder: root.usdt ? "请输入提币地址" : root.bankCard ? "银行卡号码" : "请输入支付宝账号"
                text: root.controller.account
                onEdited: root.controller.account = text

                IconButton {
                    visible: root.usdt
                    icon: "faxian_sm.png"
                    text: "扫一扫"
                    onClicked: root.controller.scan()
                }
            }
        }

        Button {
            width: parent.width
            text: "保存"
            onClicked: root.controller.save()
        }
    }
}
