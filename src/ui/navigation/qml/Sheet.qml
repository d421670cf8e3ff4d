import QtQuick
import Fenniq.Ui

// A panel that rises from the bottom. Children go under its title row, in `contentHeight` points.
Popup {
    id: root

    property string title
    property real contentHeight: body.childrenRect.height
    property alias color: panel.color
    property alias radius: panel.radius
    // The room above the children: the title row, or a gap where there is no title.
    property real headerHeight: title ? 54 : Theme.gap
    default property alias content: body.data

    Rectangle {
        id: panel

        readonly property real shownHeight: header.height + body.height

        // Sliding up as a presented page, it comes with the whole pop-up and rests in its place.
        y: root.height - (root.slidesUp ? 1 : root.progress) * shownHeight
        width: root.width
        // The lower corners stay below the screen.
        height: shownHeight + radius
        radius: Theme.radiusSheet
        color: Theme.panel

        MouseArea {
            anchors.fill: parent
        }
        Item {
            id: header

            width: parent.width
            height: root.headerHeight
            visible: root.title !== ""

            Label {
                anchors.centerIn: parent
                width: parent.width - 2 * header.height
                horizontalAlignment: Text.AlignHCenter
                text: root.title
                size: Theme.fontLarge
                bold: true
            }
            CloseButton {
                anchors.right: parent.right
                anchors.rightMargin: Theme.gapSmall
                anchors.verticalCenter: parent.verticalCenter
                onClicked: root.owner.navigationBarDidTapBack()
            }
        }
        Item {
            id: body

            anchors.top: header.bottom
            width: parent.width
            height: Math.min(root.contentHeight, root.height - header.height - Theme.navBarHeight)
        }
    }
}
