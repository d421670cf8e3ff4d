import QtQuick
import Fenniq.Ui

// An icon over a small text, at the side of a video. The text hangs below the item's 50 points.
Pressable {
    id: root

    property alias iconImage: icon.name
    property alias title: label.text

    implicitWidth: 50
    implicitHeight: 50

    Icon {
        id: icon

        anchors.horizontalCenter: parent.horizontalCenter
        size: 40
        scale: root.pressed ? 0.8 : 1

        Behavior on scale  {
            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.OutBack
                easing.overshoot: 4
            }
        }
    }
    Label {
        id: label

        objectName: root.objectName + "Title"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 37
        width: 60
        height: 20
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        size: Theme.fontSmall
        fits: true
    }
}
