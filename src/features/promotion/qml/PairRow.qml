import QtQuick
import Fenniq.Ui

// A line of a table with two columns, or its heading.
Rectangle {
    id: root

    property string first
    property string second
    property bool heading: false

    height: 38
    radius: heading ? Theme.radius : 0
    color: heading ? Theme.fill : "transparent"

    component Cell: Label {
        width: parent.width / 2
        height: parent.height
        leftPadding: Theme.gapSmall
        rightPadding: Theme.gapSmall
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
    }

    Cell {
        color: root.heading ? Theme.text : Theme.textSecondary
        bold: root.heading
        text: root.first
    }
    Cell {
        x: width
        color: root.heading ? Theme.text : Theme.textSecondary
        bold: root.heading
        text: root.second
    }
    Separator {
        anchors.bottom: parent.bottom
        visible: !root.heading
        inset: Theme.gapSmall
    }
}
