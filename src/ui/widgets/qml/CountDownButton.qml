import QtQuick
import Fenniq.Ui

// The button that asks for an SMS code. After `start()` it counts down, and is off until it reaches 0.
Button {
    id: root

    property int remainingSeconds: 0
    readonly property bool isCounting: remainingSeconds > 0

    function start() {
        remainingSeconds = 60;
    }

    implicitWidth: 104
    compact: true
    kind: isCounting ? Button.Outline : Button.Primary
    enabled: !isCounting
    opacity: isCounting || pressed ? 0.7 : 1
    text: isCounting ? `重新获取(${remainingSeconds})s` : "获取验证码"
    fontSize: Theme.fontSmall

    Timer {
        running: root.isCounting
        repeat: true
        onTriggered: --root.remainingSeconds
    }
}
