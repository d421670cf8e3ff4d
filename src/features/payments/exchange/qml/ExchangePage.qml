import QtQuick
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_ExchangeController controller

    owner: controller
    title: "兑换中心"
    bar.color: Qt.rgba(23 / 255, 23 / 255, 38 / 255)
    bar.showsLine: false

    ScrollColumn {
        anchors.fill: parent
        padding: Theme.gapLarge
        spacing: Theme.gapLarge

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "exchangeGift"
        }

        TextField {
            objectName: "code"
            width: parent.width
            height: 52
            fontSize: Theme.fontLarge
            placeholder: "请输入兑换码"
            placeholderColor: Qt.rgba(0.7, 0.7, 0.7, 0.6)
            text: root.controller.code
            input.readOnly: root.controller.busy
            onEdited: root.controller.code = text
            onSubmitted: root.controller.commitAction()
        }

        // The card of the code looked up, framed in rgb(153, 153, 153).
        Card {
            objectName: "statuContainer"
            visible: root.controller.hasCard
            padding: 0
            border.width: 1
            border.color: Qt.rgba(153 / 255, 153 / 255, 153 / 255)

            MenuRow {
                enabled: false
                showsArrow: false
                text: "兑换码"
                value: root.controller.cardCode
            }

            MenuRow {
                enabled: false
                showsArrow: false
                text: "内容"
                value: root.controller.cardTitle
            }

            MenuRow {
                enabled: false
                showsArrow: false
                showsLine: false
                text: "状态"

                Label {
                    text: root.controller.redeemed ? "已兑换" : "未兑换"
                    color: root.controller.redeemed ? Theme.success : Theme.gold
                    bold: true
                }
            }
        }

        Button {
            width: parent.width
            enabled: !root.controller.redeemed
            text: root.controller.hasCard ? "确认兑换" : "兑换"
            onClicked: root.controller.commitAction()
        }
    }
}
