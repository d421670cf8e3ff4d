import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

// The banner across the screen, the user's figures, and the entries to the other promotion pages.
Column {
    id: root

    required property QVX_CommissionController controller
    // What lies below the banner keeps this far from either edge.
    property real inset: Theme.margin

    width: parent.width
    // The banner's height and 260 for all below it, however its rows fall.
    height: Math.round(width * 250 / 375) + 260
    spacing: Theme.gap

    // Until the service names pictures it shows none: only its light grey.
    Banner {
        width: parent.width
        height: Math.round(width * 250 / 375)
        margin: 0
        radius: 0
        color: "#AAAAAA"
        sources: root.controller.banner.covers
        interval: root.controller.banner.seconds
        placeholder: ""
        fillMode: Picture.Fit
        dots.spacing: 8
        dots.color: Qt.rgba(1, 1, 1, 0.2)
        dots.currentColor: "#FFFFFF"
        dots.anchors.bottomMargin: 20 - dots.height / 2
        onClicked: index => root.controller.banner.openBannerLink(index)
    }
    Picture {
        x: root.inset
        width: parent.width - 2 * x
        height: 164
        placeholder: "find_bg_withdraw.png"
        radius: Theme.radiusLarge

        Column {
            x: Theme.gapLarge
            y: Theme.margin
            width: withdraw.x - x - Theme.gap
            spacing: -2

            Label {
                color: Theme.textSecondary
                size: Theme.fontSmall
                text: "可提现余额"
            }
            Label {
                width: parent.width
                color: Theme.gold
                size: Theme.fontDisplay
                bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontBody
                text: root.controller.balance
            }
        }
        Button {
            id: withdraw

            x: parent.width - width - Theme.margin
            y: 34
            height: 36
            kind: Button.Gold
            fontSize: Theme.fontBody
            padding: Theme.margin
            text: "立即提现"
            onClicked: root.controller.tixian()
        }
        Separator {
            y: figures.y
            inset: Theme.margin
        }
        Row {
            id: figures

            anchors.bottom: parent.bottom
            width: parent.width

            Figure {
                text: "总业绩"
                value: root.controller.sumEarn
                onClicked: root.controller.goDele()
            }
            Figure {
                text: "邀请人数"
                value: root.controller.invited
                onClicked: root.controller.alertRec()
            }
        }
    }
    Row {
        x: root.inset
        width: parent.width - 2 * x
        spacing: Theme.gap

        Entry {
            text: "分享福利"
            icon: "find_iocn_share benefits.png"
            onClicked: root.controller.goShareVC()
        }
        Entry {
            text: "代理数据"
            icon: "find_iocn_acting.png"
            onClicked: root.controller.goDele()
        }
    }

    component Figure: Pressable {
        id: figure

        property alias value: amount.text

        width: parent.width / 2
        height: 70

        Label {
            id: caption

            x: Theme.gapLarge
            y: 10
            color: Theme.textSecondary
            size: Theme.fontSmall
            text: figure.text
        }
        Icon {
            anchors.left: caption.right
            anchors.verticalCenter: caption.verticalCenter
            name: "arrowRight"
            size: 16
            color: Theme.textSecondary
        }
        Label {
            id: amount

            anchors.left: caption.left
            anchors.right: parent.right
            anchors.top: caption.bottom
            size: 20
            bold: true
        }
    }
    component Entry: Pressable {
        id: entry

        property alias icon: badge.name

        width: (parent.width - Theme.gap) / 2
        height: 68

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: Theme.card
        }
        Icon {
            id: badge

            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            x: badge.x + badge.width + Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.fontLarge
            bold: true
            text: entry.text
        }
    }
}
