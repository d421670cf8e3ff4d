import QtQuick
import Fenniq.Ui

// A text held by a picture that reaches far beyond the window.
Rectangle {
    required property QtObject controller

    color: "#203040"

    Still {
        objectName: "far"
        y: 100
        width: 370
        height: 60

        Rectangle {
            x: -70000
            width: 1
            height: 1
            color: "white"
        }
        Text {
            x: 8
            y: 8
            color: "white"
            font.pixelSize: 22
            text: "远处也有字"
        }
    }
}
