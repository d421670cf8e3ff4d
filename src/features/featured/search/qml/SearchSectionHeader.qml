import QtQuick
import Fenniq.Ui

// The 40 points above a section of the search page: a short bar, the section's name, and what its right
// side holds.
Item {
    id: root

    property alias text: label.text
    default property alias trailing: slot.data

    width: parent ? parent.width : 0
    height: 40

    Icon {
        x: 15
        y: 12
        width: 6
        height: 15
        radius: 3
        name: "sy_ss_iocn.png"
    }
    Label {
        id: label

        x: 27
        y: 10
        width: 80
        height: 21
        verticalAlignment: Text.AlignVCenter
        size: 15
    }
    Item {
        id: slot

        anchors.fill: parent
    }
}
