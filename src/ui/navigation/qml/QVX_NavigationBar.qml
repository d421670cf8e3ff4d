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
    // For a page whose layout gives its actions a frame: how far in from the right edge they start, and how
    // far below the status bar their top is. Left negative, the actions end a little in from the right edge
    // and are centred in the row.
    property real actionsReach: -1
    property real actionsTop: -1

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

            readonly property real actionsInset: parent.width - actionRow.x

            x: Math.max(10 + 34, actionsInset)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - (actionsInset > 40 ? x : 40)
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 1
            size: Theme.fontTitle
            bold: true
        }
        Row {
            id: actionRow

            x: root.actionsReach < 0 ? parent.width - Theme.gapTiny - width : parent.width - root.actionsReach
            y: root.actionsTop < 0 ? (parent.height - height) / 2 : root.actionsTop
        }
    }

    Separator {
        anchors.bottom: parent.bottom
        height: 0.5
        visible: root.showsLine
        color: Qt.rgba(1, 1, 1, 0.18)
    }
}
