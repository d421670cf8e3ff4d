import QtQuick
import Fenniq.Ui

// The dark plate of toasts and the HUD: an indicator above a text, either of which may be missing.
Rectangle {
    id: root

    property alias text: label.text
    default property alias indicator: slot.data

    width: Math.max(column.width + 2 * Theme.gapLarge, height)
    height: column.height + 2 * Theme.margin
    radius: Theme.radiusLarge
    color: Theme.bezel
    border.color: Theme.hairline

    Column {
        id: column

        anchors.centerIn: parent
        spacing: Theme.gapSmall

        Row {
            id: slot

            anchors.horizontalCenter: parent.horizontalCenter
        }
        Label {
            id: label

            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 260)
            visible: text !== ""
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 6
        }
    }
}
