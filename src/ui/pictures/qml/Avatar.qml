import QtQuick
import Fenniq.Ui

// A user's round portrait, with a ring when `borderWidth` is set.
Picture {
    id: avatar

    property real size: 44
    property real borderWidth: 0
    property color borderColor: "white"

    implicitWidth: size
    implicitHeight: size
    radius: width / 2
    placeholder: "defaultHeader"

    Rectangle {
        anchors.fill: parent
        visible: avatar.borderWidth > 0
        radius: avatar.radius
        color: "transparent"
        border.width: avatar.borderWidth
        border.color: avatar.borderColor
    }
}
