pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// One row of a table of invitations: how many people, and the days of membership that they bring.
Row {
    id: root

    property string people: "--人"
    property string days: "--天"
    property bool bold: false

    width: parent ? parent.width : 0
    height: Theme.touchSize

    Repeater {
        model: [root.people, root.days]

        Label {
            required property string modelData

            anchors.verticalCenter: root.verticalCenter
            width: root.width / 2
            horizontalAlignment: Text.AlignHCenter
            size: Theme.fontLarge
            bold: root.bold
            text: modelData
        }
    }
}
