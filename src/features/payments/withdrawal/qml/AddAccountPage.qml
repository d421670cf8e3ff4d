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

    // The USDT networks: their heading 60 points down the form, in white at 12, and a button 80 by 30 for each,
    // 90 points apart from 10 in, 80 down, with its mark and its name 4 after it.
    Item {
        objectName: "networks"
        width: parent.width
        height: 110
        visible: root.usdt
        enabled: !root.controller.busy

        Label {
            x: 8
            y: 60
            width: 100
            height: 12
            verticalAlignment: Text.AlignVCenter
            size: 12
            text: "提币网络"
        }
        Repeater {
            model: root.controller.networks

            Pressable {
                id: network

                required property string modelData
                required property int index
                readonly property bool selected: modelData === root.controller.network

                objectName: "network:" + modelData
                x: 10 + 90 * index
                y: 80
                width: 80
                height: 30
                text: modelData
                Accessible.selected: selected
                onClicked: root.controller.network = modelData

                Row {
                    anchors.centerIn: parent
                    spacing: 4

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: network.selected ? "iocn_1" : "iocn_"
                        size: 14
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        size: 12
                        text: network.modelData
                    }
                }
            }
        }
    }

    ScrollColumn {
        anchors.fill: parent
        anchors.topMargin: root.usdt ? 120 : strip.height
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
