import QtQuick
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_WaitChargeController controller

    owner: controller
    title: "订单"
    bar.height: Theme.navBarHeight + 44
    bar.color: Qt.rgba(23 / 255, 23 / 255, 38 / 255)

    Spinner {
        id: indicator

        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        size: 70
    }

    Label {
        id: status

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: indicator.bottom
        anchors.topMargin: 10
        width: 120
        height: 120
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        size: 14
        color: Qt.rgba(1, 1, 1, 0.6)
        text: "支付处理中"
    }

    Label {
        id: notice

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: status.bottom
        anchors.topMargin: 20
        width: parent.width - 46
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        size: 12
        color: Qt.rgba(1, 1, 1, 0.6)
        text: "订单处理过程中可关闭本页面或APP。确认支付成功后，若30分钟仍然未到账，请联系在线客服，发送支付凭证截图，第一时间为您处理！"
    }

    Button {
        x: parent.width / 2 - 81 - width / 2
        anchors.top: notice.bottom
        anchors.topMargin: 46
        width: 127
        height: 36
        kind: Button.Plain
        fontSize: 14
        text: "返回个人中心"
        onClicked: root.controller.backHH()
    }

    Button {
        x: parent.width / 2 + 81 - width / 2
        anchors.top: notice.bottom
        anchors.topMargin: 46
        width: 127
        height: 36
        kind: Button.Plain
        fontSize: 14
        text: "查看充值记录"
        onClicked: root.controller.jl()
    }
}
