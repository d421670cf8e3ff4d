import QtQuick
import Fenniq.Account
import Fenniq.Ui

// The membership or the wallet, in a word.
Pressable {
    id: root

    property alias detail: caption.detail
    property alias icon: picture.name
    // The two ends of its fill, from left to right.
    property color from: Qt.rgba(51 / 255, 72 / 255, 93 / 255)
    property color to: Qt.rgba(51 / 255, 55 / 255, 93 / 255)

    height: 64

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge

        gradient: Sweep {
            from: root.from
            to: root.to
        }
    }

    Caption {
        id: caption

        anchors.verticalCenter: parent.verticalCenter
        x: 14
        width: picture.x - x
        title: root.text
    }

    Icon {
        id: picture

        anchors.verticalCenter: parent.verticalCenter
        x: root.width - width - 10
        size: 32
    }
}
