import QtQuick
import Fenniq.Ui

// What an empty feed shows 170 points from the top: its picture, its text and perhaps a button.
Item {
    id: root

    property string text
    property string buttonText
    readonly property color buttonColor: Qt.rgba(213 / 255, 105 / 255, 95 / 255)

    signal clicked

    objectName: "nodataView"
    x: Math.round(parent.width / 2 - 110)
    y: 170
    width: 220
    height: 300

    Icon {
        x: 60
        width: 100
        height: 100
        name: "iocn_kongkong.png"
    }
    Label {
        objectName: "ntxt"
        y: 100
        width: 220
        height: 40
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        color: Qt.rgba(1, 1, 1, 0.4)
        text: root.text
    }
    Pressable {
        objectName: "nbtn"
        x: 46
        y: 160
        width: 128
        height: 36
        visible: root.buttonText !== ""
        text: root.buttonText
        onClicked: root.clicked()

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: root.buttonColor
        }
        Label {
            anchors.centerIn: parent
            text: parent.text
        }
    }
}
