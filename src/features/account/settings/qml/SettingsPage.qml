import QtQuick
import Fenniq.Account
import Fenniq.Ui

Page {
    id: root

    required property QVX_SettingController controller

    owner: controller
    title: "设置"

    // Nothing marks this spot: it is for support to point at.
    actions: MouseArea {
        objectName: "diagnostics"
        width: 80
        height: Theme.touchSize
        onClicked: root.controller.navClick()
    }

    ScrollColumn {
        anchors.fill: parent

        Card {
            padding: 0

            MenuRow {
                icon: "settingsPhone"
                text: "手机号绑定"
                value: root.controller.phoneText
                showsArrow: root.controller.canBindPhone
                onClicked: root.controller.bindPhone()
            }

            MenuRow {
                icon: "settingsInvite"
                text: "邀请码绑定"
                value: root.controller.inviteText
                showsLine: false
                onClicked: root.controller.bindInviteCode()
            }
        }

        Card {
            padding: 0

            MenuRow {
                icon: "settingsCache"
                text: "清除缓存"
                value: root.controller.cacheText
                onClicked: root.controller.askToClearCache()
            }

            MenuRow {
                icon: "settingsVersion"
                text: "版本更新"
                value: root.controller.versionText
                showsLine: false
                onClicked: root.controller.checkVersion()
            }
        }
    }
}
