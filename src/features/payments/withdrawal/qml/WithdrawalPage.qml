pragma ComponentBehavior: Bound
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

    // The form's shadow, rgb(75, 134, 251) at 0.3, blurred over 5 points and 2 points down. The scene graph
    // draws no effects, so the blur is drawn as rings a point wide around the card's shape, laid one inside
    // the other so that each point shows what a blur of deviation 2.5 leaves there.
    Item {
        id: formShadow

        // How strong the blurred shadow is `d` points outside its shape's edge (inside where d is below 0).
        function strength(d: real): real {
            // The complementary error function, after Abramowitz and Stegun's 7.1.26, for d / (2.5 √2).
            const x = Math.abs(d) / (2.5 * Math.SQRT2);
            const t = 1 / (1 + 0.3275911 * x);
            const tail = t * (0.254829592 + t * (-0.284496736 + t * (1.421413741 + t * (-1.453152027 + t * 1.061405429)))) * Math.exp(-x * x);
            return 0.3 * (d >= 0 ? tail / 2 : 1 - tail / 2);
        }

        parent: form
        z: -1
        y: 2
        width: form.width
        height: form.height

        Repeater {
            // From the outermost ring in: ring k covers what lies k - 1 to k points outside the shape.
            model: 8

            Rectangle {
                required property int index
                readonly property int reach: 6 - index
                // Over the rings outside it, this one brings the strength up to the blur's at its middle.
                readonly property real alpha: 1 - (1 - formShadow.strength(reach - 0.5)) / (1 - formShadow.strength(reach + 0.5))

                x: -reach
                y: -reach
                width: formShadow.width + 2 * reach
                height: formShadow.height + 2 * reach
                radius: Math.max(0, form.radius + reach)
                color: Qt.rgba(75 / 255, 134 / 255, 251 / 255, alpha)
            }
        }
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
