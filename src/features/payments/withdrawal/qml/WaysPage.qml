pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_TixianWayController controller

    owner: controller
    title: "提现账户"
    bar.height: Theme.statusBarHeight + 36

    Flickable {
        anchors.fill: parent
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            width: parent.width

            // The way into the wallet instead, in the list's 82-point header.
            Item {
                width: parent.width
                height: 82

                Pressable {
                    x: 7.5
                    y: 10
                    width: parent.width - 15
                    height: 62
                    text: "转入钱包"
                    onClicked: root.controller.goWallet()

                    Rectangle {
                        anchors.fill: parent
                        radius: 10
                        color: Qt.rgba(81 / 255, 95 / 255, 236 / 255)
                    }

                    Label {
                        x: 20
                        y: 8
                        width: 120
                        height: 20
                        size: 14
                        text: "转入钱包"
                    }

                    Label {
                        x: 20
                        y: 33
                        width: 250
                        height: 20
                        size: 12
                        color: Qt.rgba(1, 1, 1, 0.6)
                        text: "没有添加转账方式时默认选择转入钱包"
                    }
                }
            }

            Repeater {
                model: root.controller.waysArr

                QVX_TixianAccountTableCell {
                    width: column.width
                    chosen: index === root.controller.selRow
                    onClicked: root.controller.pick(index)
                    onDeleteClicked: root.controller.deleteWay(index)
                }
            }

            // Adding an account, in the list's 110-point footer.
            Item {
                width: parent.width
                height: 110

                Pressable {
                    x: 8
                    y: 7.5
                    width: parent.width - 16
                    height: 100
                    text: "添加账户"
                    onClicked: root.controller.addAccount()

                    Rectangle {
                        anchors.fill: parent
                        radius: 15
                        color: Qt.rgba(51 / 255, 55 / 255, 93 / 255)
                    }

                    Icon {
                        objectName: "addAccountIcon"
                        x: root.width / 2 - 46
                        y: 32
                        name: "faxian_tj.png"
                        size: 36
                    }

                    Label {
                        x: root.width / 2 + 10
                        y: 41
                        width: 100
                        height: 20
                        size: 14
                        text: "添加账户"
                    }
                }
            }
        }
    }
}
