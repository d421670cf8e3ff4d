import QtQuick
import Fenniq.Account
import Fenniq.Ui

// The membership or the wallet, in a word.
Pressable {
    id: root

    property alias detail: caption.detail
    property alias icon: picture.name
    property bool golden: false

    height: 64

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge

        gradient: Sweep {
            from: root.golden ? "#FFE3AA" : "#4A3190"
            to: root.golden ? Theme.goldEnd : Theme.cardRaised
        }
    }

    Caption {
        id: caption

        anchors.verticalCenter: parent.verticalCenter
        x: 14
        width: picture.x - x
        color: root.golden ? Theme.textOnGold : Theme.text
        title: root.text
    }

    Icon {
        id: picture

        anchors.verticalCenter: parent.verticalCenter
        x: root.width - width - 10
        size: 32
    }
}
