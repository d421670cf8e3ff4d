import QtQuick
import Fenniq.Ui

// The bar at the top of a page: back button, centred title, and any children at the right.
Rectangle {
    id: root

    property alias title: titleLabel.text
    property alias titleColor: titleLabel.color
    property alias titleSize: titleLabel.size
    property bool showsBack: true
    property bool showsLine: true
    default property alias actions: actionRow.data

    signal back

    implicitHeight: Theme.navBarHeight
    color: "transparent"

    // The row under the status bar. The back button's 34-point box starts 10 points in, and the title's box
    // runs from there to 40 points short of the right edge. Where the actions are wider, the box keeps as far
    // from both edges as they reach in, so that the title stays in the middle of the bar.
    Item {
        anchors.fill: parent
        anchors.topMargin: Theme.statusBarHeight

        IconButton {
            objectName: "back"
            x: 10 + 34 / 2 - width / 2
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showsBack
            icon: "navbackWhite.png"
            iconSize: 28
            text: "返回"
            onClicked: root.back()
        }
        Label {
            id: titleLabel

            readonly property real actionsReach: actionRow.width + Theme.gapTiny

            x: Math.max(10 + 34, actionsReach)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - (actionsReach > 40 ? x : 40)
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
        height: 0.5
        visible: root.showsLine
        color: Qt.rgba(1, 1, 1, 0.18)
    }
}
