import QtQuick
import Fenniq.Ui

// The way out of a page that is all video.
Pressable {
    objectName: "back"
    implicitWidth: 35
    implicitHeight: 35
    text: "返回"

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(0.9, 0.9, 0.9, 0.2)
    }
    Icon {
        anchors.centerIn: parent
        name: "navbackWhite.png"
        size: 24
    }
}
