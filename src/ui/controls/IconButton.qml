import QtQuick
import Fenniq.Ui

// A bare icon to tap. Its `text` is not drawn, but names it for those who can't see it.
Pressable {
    property alias icon: picture.name
    property alias iconSize: picture.size
    property alias color: picture.color

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize

    Icon {
        id: picture

        anchors.centerIn: parent
        size: 24
    }
}
