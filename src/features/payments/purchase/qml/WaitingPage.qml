import QtQuick
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_WaitChargeController controller

    owner: controller
    title: "订单"

    Column {
        id: column

        x: Theme.gapLarge
        y: 72
        width: parent.width - 2 * x
        spacing: Theme.gapLarge

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: width
            radius: width / 2
            color: Qt.alpha(Theme.accentEnd, 0.2)

            Spinner {
                anchors.centerIn: parent
                size: 46
            }
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "支付处理中"
            size: 20
            bold: true
        }

        Card {
            SmallPrint {
                size: 13
                color: Theme.textSecondary
                text: "订单处理过程中可关闭本页面或APP。确认支付成功后，若30分钟仍然未到账，请联系在线客服，发送支付凭证截图，第一时间为您处理！"
            }
        }

        Row {
            spacing: Theme.gap

            Button {
                width: (column.width - Theme.gap) / 2
                kind: Button.Secondary
                text: "返回个人中心"
                onClicked: root.controller.backHH()
            }

            Button {
                width: (column.width - Theme.gap) / 2
                text: "查看充值记录"
                onClicked: root.controller.jl()
            }
        }
    }
}
