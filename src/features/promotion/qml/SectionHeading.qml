import QtQuick
import Fenniq.Ui

// A heading behind an accent mark, with perhaps a note at the right.
Item {
    property alias title: heading.text
    property alias note: aside.text

    width: parent.width
    height: 28

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: "sy_ss_iocn.png"
    }
    Label {
        id: heading

        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.fontLarge
        bold: true
    }
    Label {
        id: aside

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.fontSmall
        color: Theme.textMuted
    }
}
