import QtQuick
import Fenniq.Ui

// Texts held by pictures over a drawing that stands for a video, each under another parent.
Rectangle {
    id: root

    required property QtObject controller
    // Whether the text that follows it is shown, from outside its picture.
    property bool boundShown: true

    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop {
            position: 0
            color: "#203A6E"
        }
        GradientStop {
            position: 1
            color: "#7A2A3C"
        }
    }

    component Held: Still {
        property alias textColor: words.color
        property alias textOpacity: words.opacity

        width: 370
        height: 60

        Text {
            id: words

            x: 8
            y: 8
            color: "white"
            font.pixelSize: 22
            text: "每一个字 Ink 12,345"
        }
    }

    Column {
        y: 40
        x: 10

        Item {
            objectName: "plain"
            width: 370
            height: 64
            Held {
            }
        }
        Item {
            objectName: "scaled"
            width: 370
            height: 64
            Held {
                scale: 0.75
                transformOrigin: Item.TopLeft
            }
        }
        Item {
            objectName: "turned"
            width: 370
            height: 64
            Held {
                rotation: 3
            }
        }
        Item {
            objectName: "fading"
            width: 370
            height: 64
            opacity: 0.5
            Held {
            }
        }
        Item {
            objectName: "clipped"
            width: 200
            height: 64
            clip: true
            Held {
            }
        }
        Item {
            objectName: "layered"
            width: 370
            height: 64
            layer.enabled: true
            Held {
            }
        }
        Item {
            objectName: "seeThrough"
            width: 370
            height: 64
            Held {
                textColor: "#99FFFFFF"
            }
        }
        Rectangle {
            objectName: "bound"
            width: 370
            height: 64
            color: "#203040"

            Still {
                width: 370
                height: 60

                Text {
                    objectName: "boundText"
                    x: 8
                    y: 8
                    color: "white"
                    font.pixelSize: 22
                    opacity: root.boundShown ? 1 : 0
                    text: "随之隐去"
                }
            }
        }
        Item {
            objectName: "faintText"
            width: 370
            height: 64
            Held {
                textOpacity: 0.6
            }
        }
    }
}
