import QtQuick
import Fenniq.Ui

// A text held by a picture that a picture holds in turn.
Rectangle {
    required property QtObject controller

    color: "#203040"

    Still {
        objectName: "outer"
        y: 100
        width: 370
        height: 60

        Still {
            objectName: "inner"
            width: 370
            height: 60

            Text {
                x: 8
                y: 8
                color: "white"
                font.pixelSize: 22
                text: "画中之画"
            }
        }
    }
}
