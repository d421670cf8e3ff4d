import QtQuick

// Darkens the picture towards an edge of the screen, so that white text can be read on any video.
Rectangle {
    id: root

    property bool atTop: false

    gradient: Gradient {
        GradientStop {
            position: 0
            color: Qt.rgba(0, 0, 0, root.atTop ? 0.5 : 0)
        }
        GradientStop {
            position: 1
            color: Qt.rgba(0, 0, 0, root.atTop ? 0 : 0.6)
        }
    }
}
