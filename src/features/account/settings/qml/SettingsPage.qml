import QtQuick
import Fenniq.Account
import Fenniq.Ui

// Four rows of 55 points under a hairline of white at 0.18, each with its arrow.
Page {
    id: root

    required property QVX_SettingController controller

    component SettingRow: MenuRow {
        implicitHeight: 55
        showsLine: false
    }

    owner: controller
    title: "设置"
    bar.showsLine: false

    // Nothing marks this spot: it is for support to point at. It is 80 by 30, 10 in from the bar's right end
    // and 3 below the status bar.
    actions: Item {
        width: 86
        height: 44

        MouseArea {
            objectName: "diagnostics"
            y: 3
            width: 80
            height: 30
            onClicked: root.controller.navClick()
        }
    }

    ScrollColumn {
        anchors.fill: parent
        padding: 0
        spacing: 0

        Rectangle {
            objectName: "settingsLine"
            width: parent.width
            height: 1
            color: Qt.rgba(1, 1, 1, 0.18)
        }

        SettingRow {
            text: "手机号绑定"
            value: root.controller.phoneText
            onClicked: root.controller.bindPhone()
        }

        SettingRow {
            text: "邀请码绑定"
            value: root.controller.inviteText
            onClicked: root.controller.bindInviteCode()
        }

        SettingRow {
            text: "清除缓存"
            value: root.controller.cacheText
            onClicked: root.controller.askToClearCache()
        }

        SettingRow {
            text: "版本更新"
            value: root.controller.versionText
            onClicked: root.controller.checkVersion()
        }
    }
}
