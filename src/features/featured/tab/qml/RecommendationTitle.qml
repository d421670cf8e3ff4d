import QtQuick
import Fenniq.Ui

// The 50 points above a row's videos: a short bar from teal down to coral, and the row's name beside it.
Item {
    id: root

    property alias text: label.text

    width: parent ? parent.width : 0
    height: 50

    Rectangle {
        x: 15
        y: 13
        width: 3
        height: 15
        radius: 1.5

        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(53 / 255, 188 / 255, 203 / 255)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(213 / 255, 105 / 255, 95 / 255)
            }
        }
    }
    Label {
        id: label

        x: 22
        y: 10
        width: root.width - 90
        height: 22
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        size: Theme.fontLarge
        font.weight: Font.Medium
    }
}
