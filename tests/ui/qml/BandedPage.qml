import QtQuick

Rectangle {
    id: root

    required property var controller

    Rectangle {
        y: 200
        width: parent.width
        height: 100
        color: root.controller.band
    }
}
