import QtQuick
import Fenniq.Ui

// A QR code on a white, rounded plate whose edge gives a reader the quiet zone it needs.
Rectangle {
    property alias text: code.text
    property real size: 160

    implicitWidth: size
    implicitHeight: size
    radius: Theme.radius
    color: "white"

    QrCode {
        id: code

        anchors.fill: parent
        anchors.margins: 5
    }
}
