import QtQuick
import Fenniq.Ui
import Fenniq.Payments

Page {
    id: root

    required property QVX_TixiController controller

    owner: controller
    title: "申请提现"
    bar.height: Theme.statusBarHeight + 36

    BarButton {
        page: root
        text: "账单"
        onClicked: root.controller.showBills()
    }

    // Behind the bar and the top of the form.
    backdrop: Rectangle {
        width: root.width
        height: 260

        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0
                color: Qt.rgba(81 / 255, 95 / 255, 236 / 255)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(37 / 255, 14 / 255, 81 / 255)
            }
        }
    }

    // The line of recent withdrawals across the top, on white at 0.1. It is kept while it has nothing to
    // say, so that the first notice moves nothing.
    QVX_ScrollLabelView {
        id: notices

        objectName: "fakeS"
        width: root.width
        height: 30
        color: Qt.rgba(1, 1, 1, 0.1)
        labelColor: "white"
        texts: root.controller.notices
    }

    ScrollColumn {
        anchors.fill: parent
        anchors.topMargin: notices.height
        anchors.bottomMargin: rules.height

        BalanceCard {
            caption: "可提现金额"
            amount: root.controller.available
            amountSize: 24
            amountBold: false
            icon: "wayWallet"
        }

        Card {
            id: form

            objectName: "sbg"
            padding: 0
            radius: 15

            MenuRow {
                objectName: "way"
                icon: root.controller.wayIcon
                text: "提现账户"
                value: root.controller.wayTitle || "请选择"
                onClicked: root.controller.addTXWay()
            }

            Card {
                Label {
                    text: "提现金额"
                    color: Theme.textSecondary
                }

                AmountField {
                    sign: root.controller.currencySign
                    text: root.controller.amount
                    placeholder: root.controller.placeholder
                    placeholderColor: Qt.rgba(45 / 255, 134 / 255, 221 / 255, 0.5)
                    locked: root.controller.busy
                    onEdited: root.controller.amount = text
                    onAllClicked: root.controller.allDraw()
                }

                Button {
                    objectName: "submit"
                    width: parent.width
                    text: "申请提现"
                    onClicked: root.controller.submitWithdraw()
                }
            }
        }

        Card {
            padding: 0

            MenuRow {
                text: "提现记录"
                showsLine: false
                onClicked: root.controller.showHistory()
            }
        }
    }

    // The form's shadow, rgb(75, 134, 251) at 0.3 spread over 5 points and 2 points down. The scene graph
    // draws no effects, so it is a picture blurred beforehand, stretched between its corners under the card;
    // the picture has three pixels to the point, so it is laid out three times as large and drawn at a third.
    BorderImage {
        parent: form
        z: -1
        x: -10
        y: -10 + 2
        width: (form.width + 20) * 3
        height: (form.height + 20) * 3
        scale: 1 / 3
        transformOrigin: Item.TopLeft
        source: "qrc:/pictures/formShadow.png"
        border.left: 75
        border.top: 75
        border.right: 75
        border.bottom: 75
    }

    // The rules, at the foot of the page.
    Label {
        id: rules

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Device.bottomInset
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        lineHeight: 1.2
        size: 12
        color: Qt.rgba(144 / 255, 144 / 255, 144 / 255)
        text: root.controller.rules
    }
}
