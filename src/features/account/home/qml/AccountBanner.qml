import QtQuick
import Fenniq.Account
import Fenniq.Ui

// A wide picture with a caption beside its emblem, that leads somewhere.
Pressable {
    id: root

    property alias picture: backdrop.placeholder
    property alias detail: caption.detail

    width: parent.width
    pressedOpacity: 0.75

    Picture {
        id: backdrop

        anchors.fill: parent
        radius: Theme.radiusLarge
    }

    Caption {
        id: caption

        anchors.verticalCenter: parent.verticalCenter
        x: 64
        width: arrow.x - x
        title: root.text
    }

    Icon {
        id: arrow

        anchors.verticalCenter: parent.verticalCenter
        x: root.width - width - 10
        name: "arrowRight"
    }
}
