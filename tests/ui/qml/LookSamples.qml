import QtQuick
import Fenniq.Ui

// Shapes of known look, for the checks that read a look off the window.
Rectangle {
    required property QVX_BaseViewController controller

    color: "#1C0C3D"

    Rectangle {
        objectName: "roundCard"
        x: 20
        y: 100
        width: 200
        height: 120
        radius: 12
        color: Qt.rgba(51 / 255, 72 / 255, 93 / 255, 1)
    }

    Rectangle {
        objectName: "squareBar"
        x: 0
        y: 300
        width: 390
        height: 40
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Qt.rgba(81 / 255, 95 / 255, 236 / 255, 1)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(254 / 255, 44 / 255, 85 / 255, 1)
            }
        }
    }

    Label {
        objectName: "caption"
        x: 20
        y: 400
        text: "系统通知"
        size: 24
        bold: true
        color: Qt.rgba(213 / 255, 105 / 255, 95 / 255, 1)
    }
}
