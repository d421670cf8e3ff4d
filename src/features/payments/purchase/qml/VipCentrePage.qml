pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_VIPCenterController controller

    owner: controller
    title: "开通会员"

    actions: BarButton {
        text: "充值记录"
        onClicked: root.controller.jlClick()
    }

    PlanList {
        id: plans

        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        anchors.bottomMargin: payBar.height
        model: root.controller.payItems

        delegate: QVX_VTableCell {
            width: plans.width
            selected: index === root.controller.selRow
            onClicked: root.controller.select(index)
        }
    }

    Rectangle {
        id: payBar

        anchors.bottom: parent.bottom
        width: parent.width
        height: 78
        visible: plans.count > 0
        color: Theme.panel

        Separator {
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            spacing: 0

            Label {
                Layout.maximumWidth: 110
                text: "¥" + root.controller.price
                color: Theme.gold
                size: Theme.fontHeadline
                bold: true
            }

            Label {
                Layout.topMargin: Theme.gapSmall
                text: root.controller.period
                color: Theme.gold
                size: Theme.fontSmall
            }

            Column {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.gap

                Label {
                    width: parent.width
                    text: root.controller.coinLine
                    maximumLineCount: 1
                    size: Theme.fontSmall
                }

                Label {
                    width: parent.width
                    text: root.controller.discountLine
                    maximumLineCount: 1
                    color: Theme.textSecondary
                    size: 11
                }
            }

            Button {
                kind: Button.Gold
                text: "立即开通"
                onClicked: root.controller.gozhifuClick()
            }
        }
    }
}
