import QtQuick
import Fenniq.Ui

// A count in a pill; nothing while it is empty.
Rectangle {
    property alias count: label.text

    visible: count !== ""
    implicitWidth: Math.max(height, label.width + 10)
    implicitHeight: 18
    radius: height / 2
    color: Theme.accent

    Label {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, 44)
        size: 11
        bold: true
    }
}
