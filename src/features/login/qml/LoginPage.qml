import QtQuick
import Fenniq.Login
import Fenniq.Ui

Page {
    id: root

    required property RP_LoginController controller

    owner: controller
    bar.showsLine: false
    actions: Button {
        height: Theme.touchSize
        visible: root.controller.byCard
        kind: Button.Plain
        text: "相册"
        onClicked: root.controller.fromAlbum()
    }

    Icon {
        id: logo

        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        name: "appIcon"
        size: 76
    }
    Row {
        id: tabs

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: logo.bottom
        anchors.topMargin: Theme.gapLarge

        LoginTab {
            text: "手机号登录"
            selected: !root.controller.byCard
            onClicked: root.controller.changeTab(false)
        }
        LoginTab {
            text: "身份卡登录"
            selected: root.controller.byCard
            onClicked: root.controller.changeTab(true)
        }
    }
    LoginView {
        anchors.top: tabs.bottom
        anchors.topMargin: 32
        x: 28
        width: parent.width - 2 * x
        visible: !root.controller.byCard
        owner: root.controller
        buttonTitle: "立即绑定"
        tip: "已绑定过的手机号会登录到原来的账号"
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: tabs.bottom
        anchors.topMargin: 32
        visible: root.controller.byCard
        spacing: 30

        CameraPreview {
            width: Math.round(root.width * 3 / 4)
            height: width
            feed: root.controller.feed
            offersAlbum: true
            onAlbumAsked: root.controller.fromAlbum()

            // The same marks as the scanner page's.
            ScanView {
                anchors.fill: parent
                isNeedShowRetangle: false
                isAnimationing: root.controller.feed.state === CameraFeed.Running
            }
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            text: "将保存的身份卡二维码/条码放入框内\n即可自动扫描登陆\n身份卡登陆有限制，请酌情使用"
            lineHeight: 1.2
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gapLarge

        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: "无法登录？"
            color: Theme.textSecondary
        }
        Button {
            kind: Button.Plain
            padding: Theme.gapTiny
            fontSize: Theme.fontBody
            textColor: Theme.accent
            text: "联系客服"
            onClicked: root.controller.gotoKefu()
        }
    }
}
