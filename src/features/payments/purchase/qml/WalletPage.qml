pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_MyWalletControlller controller

    owner: controller
    title: "金币充值"

    BarButton {
        page: root
        text: "账单"
        onClicked: root.controller.jlClick()
    }

    Rectangle {
        id: balance

        objectName: "balanceCard"
        x: 15
        y: 10
        width: parent.width - 30
        height: 92
        radius: 8

        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0
                color: "#29C8AA"
            }
            GradientStop {
                position: 1
                color: "#5E7BFB"
            }
        }

        Label {
            x: 42
            y: 16
            width: 170
            height: 30
            size: 26
            text: root.controller.balance
        }

        Label {
            x: 42
            y: 54
            width: 120
            height: 18
            size: 12
            color: Qt.rgba(1, 1, 1, 0.6)
            text: "金币余额"
        }
    }

    PackageGrid {
        id: packages

        anchors.top: balance.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        model: root.controller.payItems

        delegate: QVX_PayItemCollectionCell {
            width: packages.tileWidth
            height: packages.tileHeight
            selected: index === root.controller.selectedRow
            onClicked: root.controller.select(index)
        }
    }
}
