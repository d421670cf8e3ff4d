import QtQuick
import Fenniq.Ui
import Fenniq.Payments

// The ways to pay, one a row, with the chosen way's channels in a strip at their foot. It has its own file,
// as a footer can't be built in a bound one.
ListView {
    id: root

    required property PaySheet controller
    required property int wayHeight
    required property color grey
    required property color stripColor

    interactive: contentHeight > height
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    model: controller.paymentArr

    // qmllint disable unqualified
    delegate: QVX_PayWayTableCell {
        width: ListView.view.width
        height: root.wayHeight
        selected: index === root.controller.selRow
        onClicked: root.controller.selectWay(index)
    }

    footer: Rectangle {
        width: ListView.view.width
        height: 64
        color: root.controller.forCoins ? root.stripColor : "transparent"

        Label {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            size: 14
            color: root.grey
            text: "暂无通道～"
        }

        ListView {
            id: channels

            objectName: "channels"
            anchors.fill: parent
            visible: count > 0
            orientation: ListView.Horizontal
            spacing: 20
            leftMargin: 40
            rightMargin: 40
            clip: true
            model: root.controller.pays

            delegate: QVX_ChannelCollectionCell {
                y: 12
                selected: index === root.controller.selItem
                onClicked: root.controller.selectChannel(index)
            }

            Rectangle {
                z: -1
                parent: channels
                anchors.fill: parent
                color: root.stripColor
            }

            Connections {
                function onSelectionChanged() {
                    channels.positionViewAtIndex(root.controller.selItem, ListView.Contain);
                }

                target: root.controller
            }
        }
    }
}
