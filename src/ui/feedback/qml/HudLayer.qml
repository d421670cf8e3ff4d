import QtQuick
import Fenniq.Ui

// Draws the progress HUD. It eases in late, so that a quick answer causes no flash.
Item {
    id: root

    required property PJProgressHUD hud

    visible: opacity > 0
    opacity: hud.visible ? 1 : 0

    Behavior on opacity  {
        NumberAnimation {
            duration: root.hud.visible ? Theme.slow : Theme.quick
            easing.type: root.hud.visible ? Easing.InQuart : Easing.Linear
        }
    }

    Bezel {
        anchors.centerIn: parent
        visible: root.hud.mode !== PJProgressHUD.Badge
        text: root.hud.text

        Spinner {
            visible: root.hud.mode === PJProgressHUD.Spinner
        }
        LoadingDots {
            visible: root.hud.mode === PJProgressHUD.Loading
        }
        Icon {
            visible: root.hud.mode === PJProgressHUD.Success
            name: "success"
            size: 36
        }
    }

    Rectangle {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 218
        visible: root.hud.mode === PJProgressHUD.Badge
        width: badge.width + 2 * Theme.margin
        height: 40
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.2)

        Row {
            id: badge

            anchors.centerIn: parent
            spacing: Theme.gapSmall

            Spinner {
                size: 20
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: root.hud.text.trim()
            }
        }
    }
}
