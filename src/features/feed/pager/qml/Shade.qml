import QtQuick
import Fenniq.Ui

// Darkens the picture towards an edge of the screen, so that white text can be read on any video.
Still {
    id: root

    property bool atTop: false

    Rectangle {
        anchors.fill: parent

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
}
