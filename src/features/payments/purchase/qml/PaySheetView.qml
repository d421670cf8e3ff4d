pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Payments

// The sheet of a plan's or a package's ways to pay: 71 points a way, with the channels of the chosen way
// under them, and the two buttons at the foot. It is there at once, over a steady dim; on closing it slides
// down for 0.3 s, all but its top 81 points, and is gone.
Popup {
    id: root

    required property PaySheet controller
    readonly property int wayHeight: 71
    readonly property color grey: Qt.rgba(121 / 255, 121 / 255, 121 / 255)
    readonly property color sheetColor: Qt.rgba(30 / 255, 30 / 255, 30 / 255)
    readonly property color blue: Qt.rgba(45 / 255, 134 / 255, 221 / 255)
    // Slow at both ends.
    readonly property var easeInOut: [0.42, 0, 0.58, 1, 1, 1]

    owner: controller
    closesOnOutsideTap: false
    arrivesAtOnce: true
    dimFades: false
    transitionTime: 300
    transitionCurve: easeInOut
    dim: Qt.rgba(0, 0, 0, 0.4)

    Rectangle {
        id: sheet

        objectName: "paySheet"
        y: root.height - height + (1 - root.progress) * (height - 81)
        width: root.width
        height: root.wayHeight * root.controller.paymentArr.count + 231
        radius: root.controller.forCoins ? 15 : 12
        color: root.sheetColor
        clip: true

        MouseArea {
            anchors.fill: parent
        }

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
            color: Qt.rgba(228 / 255, 132 / 255, 109 / 255)
            text: "温馨提示\n拉起订单后请在两分钟内完成支付，超时无法补单"
        }

        PayWayList {
            y: root.controller.forCoins ? 70 : 72
            width: root.width
            height: sheet.height - y - 69
            controller: root.controller
            wayHeight: root.wayHeight
            grey: root.grey
            stripColor: root.sheetColor
        }

        Rectangle {
            y: sheet.height - height
            width: root.width
            height: 80
            color: root.controller.forCoins ? root.sheetColor : "transparent"

            Label {
                width: parent.width
                height: 15
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                size: 10
                color: root.grey
                text: "根据支付实际情况选择支付通道，可以有效提高支付成功率!"
            }

            SheetButton {
                objectName: "cancelS"
                x: root.width / 2 - 145
                fill: root.controller.forCoins ? Qt.alpha(root.blue, 0.5) : Qt.rgba(51 / 255, 72 / 255, 93 / 255)
                text: "再想想"
                onClicked: root.controller.close()
            }

            SheetButton {
                objectName: "gopayNow"
                x: root.width / 2 + 18
                fill: root.controller.forCoins ? root.blue : Qt.rgba(53 / 255, 188 / 255, 203 / 255)
                text: "立即支付"
                onClicked: root.controller.gopay()
            }
        }
    }

    component SheetButton: Pressable {
        id: button

        property color fill

        y: 20
        width: 127
        height: 36

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: button.fill
        }
        Label {
            anchors.centerIn: parent
            size: 14
            text: button.text
        }
    }
}
