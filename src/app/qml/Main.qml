import QtQuick
import Fenniq.Ui

// The window's layers, back to front.
Rectangle {
    id: root

    required property Navigator navigator
    required property PJProgressHUD hud
    required property PJAlert toasts

    color: Theme.background

    Shortcut {
        sequences: ["Escape", "Back"]
        onActivated: root.navigator.back()
    }
    PageStack {
        anchors.fill: parent
        pages: root.navigator.stack
    }
    PageStack {
        anchors.fill: parent
        pages: root.navigator.alerts
    }
    HudLayer {
        objectName: "hud"
        anchors.fill: parent
        hud: root.hud
    }
    ToastLayer {
        objectName: "toasts"
        anchors.fill: parent
        toasts: root.toasts
    }
}
