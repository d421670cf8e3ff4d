pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// One row of a table of invitations, white as a table's rows are: how many people, and the days of
// membership that they bring, in dark grey, 60 in from either side.
Rectangle {
    id: root

    property string people: "--人"
    property string days: "--天"
    property int size: 16
    // From either side to its text.
    property real inset: 60

    width: parent ? parent.width : 0
    height: Theme.touchSize
    color: "white"

    Label {
        x: root.inset
        anchors.verticalCenter: parent.verticalCenter
        size: root.size
        color: Qt.rgba(34 / 255, 34 / 255, 34 / 255)
        text: root.people
    }
    Label {
        anchors.right: parent.right
        anchors.rightMargin: root.inset
        anchors.verticalCenter: parent.verticalCenter
        size: root.size
        color: Qt.rgba(34 / 255, 34 / 255, 34 / 255)
        text: root.days
    }
}
