import QtQuick
import QtQuick.Layouts
import Fenniq.Account
import Fenniq.Ui

// The header block is laid out for the window's width W: the header 300 high, the creator banner 15 in and
// (W - 30) * 60 / 345 high from 315, the entries 10 below it and the share bar 5 below them, all in a block of
// 360 + 2 * banner + 2 * (W - 150) / 5 + (W - 20) * 100 / 355, whole points.
Rectangle {
    id: root

    required property QVX_AcountNewController controller
    readonly property int bannerHeight: Math.floor(Math.floor(width - 30) * 60 / 345)
    readonly property real gridHeight: (width - 150) * 2 / 5 + 80
    readonly property real shareHeight: (width - 20) * 100 / 355
    readonly property int blockHeight: 360 + 2 * bannerHeight + Math.floor(2 * Math.floor(width - 150) / 5) + Math.floor(Math.floor(width - 20) * 100 / 355)

    color: Theme.background

    // Behind the header: from left to right, over its top 160 points.
    Rectangle {
        objectName: "headerBackdrop"
        y: -Math.max(0, scroller.contentY)
        width: parent.width
        height: 160

        gradient: Sweep {
            from: Qt.rgba(230 / 255, 89 / 255, 89 / 255)
            to: Qt.rgba(49 / 255, 8 / 255, 110 / 255)
        }
    }

    NestedScrollView {
        id: scroller

        objectName: "accountScroller"
        anchors.fill: parent
        pager: root.controller
        topInset: bar.height
        // The header is 60 high, on the page's own colour, and its strip of 40 stands 10 down in it. The strip
        // is drawn the header's height: its titles, and their line, stand as high above its middle as they
        // would in a strip of 40, and the two middles coincide.
        strip.height: 60
        strip.config.leftRightMargin: 8
        strip.config.itemWidth: 92
        strip.config.titleColorNormal: Qt.rgba(1, 1, 1, 0.5)
        strip.config.titleColorSelected: "white"
        strip.config.titleFontNormal: 15
        strip.config.titleFontSelected: 16
        strip.config.lineColor: "white"
        strip.config.lineSize: Qt.size(33, 4)
        onRefreshRequested: root.controller.requestUserInfo()

        Item {
            width: root.width
            height: root.blockHeight

            AccountHeader {
                x: 15
                y: bar.height + 4
                width: parent.width - 2 * x
                controller: root.controller
            }

            AccountBanner {
                objectName: "creatorBanner"
                x: 15
                y: 315
                width: Math.floor(root.width - 30)
                height: root.bannerHeight
                picture: "wode_banner1.png"
                text: "创作者中心"
                detail: "上传作品，赚取金币收益"
                onClicked: root.controller.shangchuan()
            }

            QVX_AcountNewItemView {
                objectName: "entries"
                y: 315 + root.bannerHeight + 10
                width: parent.width
                height: root.gridHeight
                onItemClicked: item => root.controller.handleItemClick(item)
            }

            Pressable {
                objectName: "shareBar"
                y: 315 + root.bannerHeight + 10 + root.gridHeight + 5
                width: parent.width
                height: root.shareHeight
                text: "邀请好友，领取奖励"
                holdable: true
                pressedOpacity: 0.75
                onClicked: root.controller.gotoShar()
                onLongPressed: root.controller.copyCode()

                Picture {
                    x: 10
                    width: parent.width - 20
                    height: parent.height
                    placeholder: "sharebarbg.png"
                    fillMode: Picture.Fit

                    Label {
                        x: 22
                        y: 30 * (root.width - 20) / 355 - height / 2
                        width: root.width - 60
                        size: 16
                        bold: true
                        text: "邀请好友，领取奖励"
                    }

                    Label {
                        objectName: "inviteLbl"
                        x: 22
                        y: (root.width - 20) * 60 / 355
                        width: root.width - 60
                        height: 20
                        verticalAlignment: Text.AlignVCenter
                        size: 16
                        color: Qt.rgba(1, 1, 226 / 255)
                        text: root.controller.inviteText
                    }
                }
            }
        }
    }

    // The line 45 below the top of the 40-point strip, pinned with it.
    Rectangle {
        objectName: "stripLine"
        y: scroller.strip.y - scroller.contentY + 10 + 45
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.1)
    }

    // The bar takes over the portrait and the name as the header scrolls away.
    Rectangle {
        id: bar

        readonly property real shade: Math.max(0, Math.min(1, scroller.contentY / 44))

        width: parent.width
        height: 56
        color: Qt.alpha(Theme.background, shade)

        MouseArea {
            anchors.fill: parent
            enabled: bar.shade > 0
        }

        RowLayout {
            anchors.fill: parent
            anchors.topMargin: Theme.gapSmall
            anchors.leftMargin: 15
            anchors.rightMargin: Theme.gapSmall
            spacing: Theme.gapSmall

            Avatar {
                visible: bar.shade === 1
                size: 28
                source: root.controller.header.avatar
            }

            Label {
                Layout.fillWidth: true
                maximumLineCount: 1
                size: Theme.fontLarge
                bold: true
                text: bar.shade === 1 ? "  " + root.controller.header.nick : ""
            }

            Button {
                kind: Button.Secondary
                compact: true
                icon: "iocn_biaoqian"
                text: "口味管理"
                onClicked: root.controller.handleHeaderAction(QVX_AcountNewController.MyTags)
            }

            IconButton {
                icon: "accountSettings"
                text: "设置"
                onClicked: root.controller.handleHeaderAction(QVX_AcountNewController.Settings)
            }
        }
    }
}
