import QtQuick
import QtQuick.Layouts
import Fenniq.Account
import Fenniq.Ui

// The user's portrait and name over the backdrop, their counters below its foot at 110, and the cards of
// membership and wallet from 166, 64 high.
Item {
    id: root

    required property QVX_AcountNewController controller

    component Counter: Pressable {
        id: counter

        property alias figure: figureLabel.text

        width: parent.width / 4
        height: 46

        Label {
            id: figureLabel

            width: counter.width
            horizontalAlignment: Text.AlignHCenter
            size: Theme.fontTitle
            bold: true
            fits: true
        }

        Label {
            y: 26
            width: counter.width
            horizontalAlignment: Text.AlignHCenter
            size: Theme.fontSmall
            color: Qt.rgba(1, 1, 1, 0.6)
            text: counter.text
        }
    }

    implicitHeight: 230

    RowLayout {
        width: parent.width
        spacing: Theme.gap

        Pressable {
            implicitWidth: 66
            implicitHeight: 66
            text: "头像"
            onClicked: root.controller.handleHeaderAction(QVX_AcountNewController.Profile)

            Avatar {
                size: 66
                borderWidth: 2
                source: root.controller.header.avatar
            }
        }

        Column {
            id: identity

            Layout.fillWidth: true
            spacing: 2

            Row {
                Label {
                    width: Math.min(implicitWidth, identity.width - 24)
                    maximumLineCount: 1
                    size: 19
                    bold: true
                    text: root.controller.header.nick
                }

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: root.controller.header.genderIcon
                    size: 24
                }
            }

            Pressable {
                objectName: "signIn"
                width: phone.width
                height: 22
                text: root.controller.header.phone
                onClicked: root.controller.handleHeaderAction(QVX_AcountNewController.Login)

                Row {
                    id: phone

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: name !== ""
                        name: root.controller.header.vipBadge
                    }

                    Label {
                        leftPadding: root.controller.header.vipBadge ? 6 : 0
                        size: 13
                        opacity: 0.85
                        text: root.controller.header.phone
                    }

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrowRight"
                        size: 16
                        opacity: 0.7
                    }
                }
            }
        }

        Button {
            kind: Button.Outline
            compact: true
            text: "编辑资料"
            onClicked: root.controller.handleHeaderAction(QVX_AcountNewController.Profile)
        }
    }

    Row {
        y: 110
        width: parent.width

        Counter {
            text: "关注"
            figure: root.controller.header.follows
            onClicked: root.controller.handleHeaderAction(QVX_AcountNewController.Follows)
        }

        Counter {
            enabled: false
            text: "粉丝"
            figure: root.controller.header.fans
        }

        Counter {
            enabled: false
            text: root.controller.header.praiseWord
            figure: root.controller.header.praise
        }

        Counter {
            text: "剩余观看"
            figure: root.controller.header.viewsLeft
            onClicked: root.controller.handleHeaderAction(QVX_AcountNewController.Home)
        }
    }

    Row {
        y: 166
        spacing: 10

        BalanceCard {
            objectName: "vipCard"
            width: (root.width - 10) / 2
            from: Qt.rgba(81 / 255, 95 / 255, 236 / 255)
            to: Qt.rgba(254 / 255, 44 / 255, 85 / 255)
            icon: "wode_vip1.png"
            text: root.controller.header.vipTitle
            detail: root.controller.header.vipLine
            onClicked: root.controller.handleHeaderAction(QVX_AcountNewController.VipCentre)
        }

        BalanceCard {
            objectName: "walletCard"
            width: (root.width - 10) / 2
            icon: "wode_qb.png"
            text: "我的钱包"
            detail: root.controller.header.coinIntro
            onClicked: root.controller.handleHeaderAction(QVX_AcountNewController.Wallet)
        }
    }
}
