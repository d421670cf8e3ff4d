import QtQuick
import Fenniq.Ui

// The dark plate of toasts and the HUD: an indicator above a text, either of which may be missing.
Rectangle {
    id: root

    property alias text: label.text
    default property alias indicator: slot.data
    // Between the plate's edges and what it holds.
    property int margin: Theme.margin
    property int sideMargin: Theme.gapLarge
    // Without the plate: what it holds alone.
    property bool plain: false

    width: Math.max(column.width + 2 * sideMargin, height)
    height: column.height + 2 * margin
    radius: Theme.radiusLarge
    color: plain ? "transparent" : Theme.bezel
    border.color: plain ? "transparent" : Theme.hairline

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
