import QtQuick
import Fenniq.Ui

// The dark plate of toasts and the HUD: an icon or an indicator above a text, any of which may be missing.
// What is missing takes no room because it has no size, never because it is hidden: a Column or Row whose
// children are all hidden while it is out of sight keeps the size it had, and the plate is out of sight between
// HUDs.
Rectangle {
    id: root

    property alias text: label.text
    property string icon
    property int iconSize: 34
    // Made afresh whenever it changes, such as an animation that should not run while it is not shown.
    property Component indicator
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

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.icon !== "" ? root.iconSize : 0
            height: width
            name: root.icon
        }
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            // Emptied, a Loader would keep the size of what it held.
            width: (item as Item)?.implicitWidth ?? 0
            height: (item as Item)?.implicitHeight ?? 0
            sourceComponent: root.indicator
        }
        // Without text it has no width, and takes no room.
        Label {
            id: label

            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 260)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 6
        }
    }
}
