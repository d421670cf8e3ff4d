pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_TixianWayController controller

    owner: controller
    title: "提现账户"

    ScrollColumn {
        anchors.fill: parent

        Pressable {
            width: parent.width
            height: 72
            text: "转入钱包"
            onClicked: root.controller.goWallet()

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusLarge

                gradient: WalletSweep {
                }
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.gap
                spacing: Theme.gap

                Icon {
                    name: "wayWallet"
                    size: 32
                }

                Column {
                    Layout.fillWidth: true

                    Label {
                        text: "转入钱包"
                        size: Theme.fontLarge
                        bold: true
                    }

                    Label {
                        text: "没有添加转账方式时默认选择转入钱包"
                        color: Qt.alpha(Theme.text, 0.8)
                        size: Theme.fontSmall
                    }
                }

                Icon {
                    name: "arrowRight"
                    size: 24
                }
            }
        }

        Repeater {
            model: root.controller.waysArr

            QVX_TixianAccountTableCell {
                width: root.width - 2 * Theme.margin
                onClicked: root.controller.pick(index)
                onDeleteClicked: root.controller.deleteWay(index)
            }
        }

        Button {
            width: parent.width
            height: 52
            kind: Button.Outline
            icon: "faxian_tj.png"
            text: "添加账户"
            onClicked: root.controller.addAccount()
        }
    }
}
