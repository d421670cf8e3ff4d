import QtQuick
import QtQuick.Layouts
import Fenniq.Account
import Fenniq.Ui

Rectangle {
    id: root

    required property QVX_AcountNewController controller

    color: Theme.background

    Picture {
        y: -Math.max(0, scroller.contentY)
        width: parent.width
        height: 260
        placeholder: "accountBackdrop"
        fillMode: Picture.Stretch
    }

    NestedScrollView {
        id: scroller

        objectName: "accountScroller"
        anchors.fill: parent
        pager: root.controller
        topInset: bar.height
        strip.config.isAverageWith: true
        strip.config.lineImage: "pageLineBg"
        strip.config.lineSize: Qt.size(33, 4)
        onRefreshRequested: root.controller.requestUserInfo()

        Column {
            x: Theme.margin
            width: root.width - 2 * x
            topPadding: bar.height
            bottomPadding: Theme.gapTiny
            spacing: 10

            AccountHeader {
                width: parent.width
                controller: root.controller
            }

            AccountBanner {
                objectName: "creatorBanner"
                height: 60
                picture: "wode_banner1.png"
                text: "创作者中心"
                detail: "上传作品，赚取金币收益"
                onClicked: root.controller.shangchuan()
            }

            QVX_AcountNewItemView {
                onItemClicked: item => root.controller.handleItemClick(item)
            }

            AccountBanner {
                objectName: "shareBar"
                height: 68
                picture: "sharebarbg.png"
                text: "邀请好友，领取奖励"
                detail: root.controller.inviteText
                holdable: true
                onClicked: root.controller.gotoShar()
                onLongPressed: root.controller.copyCode()
            }
        }
    }

    // The bar takes over the portrait and the name as the header scrolls away.
    Rectangle {
        id: bar

        readonly property real shade: Math.max(0, Math.min(1, scroller.contentY / 44))

        width: parent.width
        height: 56
        color: Qt.alpha(Theme.panel, shade)

        MouseArea {
            anchors.fill: parent
            enabled: bar.shade > 0
        }

        RowLayout {
            anchors.fill: parent
            anchors.topMargin: Theme.gapSmall
            anchors.leftMargin: Theme.margin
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
                text: bar.shade === 1 ? root.controller.header.nick : ""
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
