pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Payments

// The sheet of a plan's or a package's ways to pay: 71 points a way, with the channels of the chosen way
// under them, and the two buttons at the foot.
Sheet {
    id: root

    required property PaySheet controller
    readonly property int wayHeight: 71
    readonly property color grey: "#797979"
    readonly property color sheetColor: "#1E1E1E"
    readonly property color blue: "#2D86DD"

    owner: controller
    closesOnOutsideTap: false
    transitionTime: 300
    dim: Qt.rgba(0, 0, 0, 0.4)
    color: sheetColor
    radius: controller.forCoins ? 15 : 12
    headerHeight: 0
    contentHeight: wayHeight * controller.paymentArr.count + 231

    Label {
        x: 30
        y: 20
        width: root.width - 60
        height: 45
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        size: 14
        color: "#E4846D"
        text: "温馨提示\n拉起订单后请在两分钟内完成支付，超时无法补单"
    }

    PayWayList {
        y: root.controller.forCoins ? 70 : 72
        width: root.width
        height: parent.height - y - 69
        controller: root.controller
        wayHeight: root.wayHeight
        grey: root.grey
        stripColor: root.sheetColor
    }

    Item {
        anchors.bottom: parent.bottom
        width: root.width
        height: 80

        Rectangle {
            anchors.fill: parent
            visible: root.controller.forCoins
            color: root.sheetColor
        }

        Label {
            width: parent.width
            height: 15
            horizontalAlignment: Text.AlignHCenter
            size: 10
            color: root.grey
            text: "根据支付实际情况选择支付通道，可以有效提高支付成功率!"
        }

        Button {
            x: root.width / 2 - 145
            y: 20
            width: 127
            height: 36
            kind: Button.Secondary
            fillColor: root.controller.forCoins ? Qt.alpha(root.blue, 0.5) : "#33485D"
            fontSize: 14
            text: "再想想"
            onClicked: root.controller.close()
        }

        Button {
            x: root.width / 2 + 18
            y: 20
            width: 127
            height: 36
            kind: Button.Secondary
            fillColor: root.controller.forCoins ? root.blue : "#35BCCB"
            fontSize: 14
            text: "立即支付"
            onClicked: root.controller.gopay()
        }
    }
}
