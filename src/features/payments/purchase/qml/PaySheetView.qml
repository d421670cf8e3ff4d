pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Fenniq.Ui
import Fenniq.Payments

Sheet {
    id: root

    required property PaySheet controller
    readonly property int wayHeight: 62

    owner: controller
    closesOnOutsideTap: false
    contentHeight: column.height + Theme.gapLarge

    Column {
        id: column

        x: Theme.margin
        y: Theme.gapTiny
        width: parent.width - 2 * x
        spacing: Theme.gap

        RowLayout {
            width: parent.width

            Label {
                Layout.fillWidth: true
                text: root.controller.title
                maximumLineCount: 1
                size: Theme.fontTitle
                bold: true
            }

            Label {
                text: "¥" + root.controller.price
                color: Theme.gold
                size: Theme.fontHeadline
                bold: true
            }
        }

        Card {
            padding: Theme.gapSmall
            radius: Theme.radius
            color: Qt.alpha(Theme.gold, 0.1)

            SmallPrint {
                horizontalAlignment: Text.AlignHCenter
                lineHeight: 1
                color: Theme.gold
                text: "温馨提示\n拉起订单后请在两分钟内完成支付，超时无法补单"
            }
        }

        ListView {
            width: parent.width
            height: Math.min(root.controller.paymentArr.count, 5.5) * root.wayHeight
            interactive: contentHeight > height
            clip: true
            model: root.controller.paymentArr

            delegate: QVX_PayWayTableCell {
                width: column.width
                height: root.wayHeight
                selected: index === root.controller.selRow
                onClicked: root.controller.selectWay(index)
            }
        }

        ListView {
            id: channels

            objectName: "channels"
            width: parent.width
            height: 48
            orientation: ListView.Horizontal
            spacing: Theme.gapSmall
            clip: true
            model: root.controller.pays

            delegate: QVX_ChannelCollectionCell {
                selected: index === root.controller.selItem
                onClicked: root.controller.selectChannel(index)
            }

            Label {
                parent: channels
                anchors.centerIn: parent
                visible: channels.count === 0
                text: "暂无通道～"
                color: Theme.textMuted
            }

            Connections {
                function onSelectionChanged() {
                    channels.positionViewAtIndex(root.controller.selItem, ListView.Contain);
                }

                target: root.controller
            }
        }

        SmallPrint {
            horizontalAlignment: Text.AlignHCenter
            size: 11
            text: "根据支付实际情况选择支付通道，可以有效提高支付成功率!"
        }

        Row {
            spacing: Theme.gap

            Button {
                id: cancel

                width: 120
                kind: Button.Secondary
                text: "再想想"
                onClicked: root.controller.close()
            }

            Button {
                width: column.width - cancel.width - Theme.gap
                text: "立即支付"
                onClicked: root.controller.gopay()
            }
        }
    }
}
