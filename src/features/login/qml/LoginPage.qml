import QtQuick
import Fenniq.Login
import Fenniq.Ui

// The two tabs 50 under the bar, 70 either side of the middle; the form right under them, or the camera in a
// square of three quarters of the width in the middle of the screen with its hint 30 below; the way to
// support 40 above the foot.
Page {
    id: root

    required property RP_LoginController controller
    readonly property real square: root.width * 3 / 4

    owner: controller
    bar.showsLine: false
    // "相册", 40 by 25, 10 in from the bar's right end and 34.5 above its foot.
    actions: Item {
        width: 46
        height: 44

        Pressable {
            objectName: "albumBtn"
            y: root.bar.height - 34.5 - Theme.statusBarHeight
            width: 40
            height: 25
            visible: root.controller.byCard
            text: "相册"
            onClicked: root.controller.fromAlbum()

            Label {
                anchors.centerIn: parent
                size: 18
                text: "相册"
            }
        }
    }
    // Behind the bar and the tabs: the camera shows only in its square, on the page's own colour.
    backdrop: Item {
        anchors.fill: parent
        visible: root.controller.byCard

        CameraPreview {
            objectName: "scanSquare"
            x: (root.width - root.square) / 2
            y: (root.height - root.square) / 2
            width: root.square
            height: root.square
            feed: root.controller.feed
            offersAlbum: true
            onAlbumAsked: root.controller.fromAlbum()
        }
        Label {
            objectName: "scanHint"
            x: root.width / 8
            y: root.height / 2 + root.square / 2 + 30
            width: root.square
            height: 80
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            maximumLineCount: 3
            text: "将保存的身份卡二维码/条码放入框内\n即可自动扫描登陆\n身份卡登陆有限制，请酌情使用"
        }
    }

    LoginTab {
        id: phoneTab

        objectName: "phoneTab"
        x: root.width / 2 - 70 - width / 2
        y: 50
        text: "手机号登录"
        selected: !root.controller.byCard
        onClicked: root.controller.changeTab(false)
    }
    LoginTab {
        objectName: "cardTab"
        x: root.width / 2 + 70 - width / 2
        y: 50
        text: "身份卡登录"
        selected: root.controller.byCard
        onClicked: root.controller.changeTab(true)
    }
    LoginView {
        y: phoneTab.y + phoneTab.height
        width: root.width
        height: 320
        visible: !root.controller.byCard
        owner: root.controller
        buttonTitle: "立即绑定"
        tip: "已绑定过的手机号会登录到原来的账号"
    }
    Item {
        objectName: "kefu"
        x: root.width / 2 - 80
        y: root.height - Device.bottomInset - 40 - root.bar.height
        width: 150
        height: 30

        Label {
            width: 80
            height: 30
            verticalAlignment: Text.AlignVCenter
            text: "无法登录？"
        }
        Pressable {
            x: 70
            width: 70
            height: 30
            text: "联系客服"
            onClicked: root.controller.gotoKefu()

            Label {
                anchors.centerIn: parent
                color: Theme.accent
                text: "联系客服"
            }
        }
    }
}
