import QtQuick
import Fenniq.Ui

// The bar at the top of a page: back button, centred title, and any children at the right.
Rectangle {
    id: root

    property alias title: titleLabel.text
    property alias titleColor: titleLabel.color
    property bool showsBack: true
    property bool showsLine: true
    default property alias actions: actionRow.data

    signal back

    implicitHeight: Theme.navBarHeight
    color: "transparent"

    Item {
        anchors.fill: parent
        anchors.topMargin: Theme.statusBarHeight / 2

        IconButton {
            objectName: "back"
            x: Theme.gapTiny
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showsBack
            icon: "navbackWhite.png"
            iconSize: 28
            text: "返回"
            onClicked: root.back()
        }
        Label {
            id: titleLabel

            anchors.centerIn: parent
            width: parent.width - 2 * Math.max(52, actionRow.width + Theme.gapLarge)
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            size: Theme.fontTitle
            bold: true
        }
        Row {
            id: actionRow

            anchors.right: parent.right
            anchors.rightMargin: Theme.gapTiny
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Separator {
        anchors.bottom: parent.bottom
        visible: root.showsLine
    }
}
