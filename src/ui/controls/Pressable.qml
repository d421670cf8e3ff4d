import QtQuick
import Fenniq.Ui

// The base of everything that can be tapped. It dims while pressed, and however small it is drawn,
// it takes touches in a box that a finger can hit.
Item {
    id: root

    // What it is called: shown by some controls, and read out for all.
    property string text
    property real pressedOpacity: 0.6
    // Turns on `longPressed`, which then replaces the click.
    property bool holdable: false
    readonly property bool pressed: area.containsPress

    signal clicked
    signal longPressed

    opacity: pressed ? pressedOpacity : 1
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()

    Behavior on opacity  {
        NumberAnimation {
            duration: Theme.quick
        }
    }

    MouseArea {
        id: area

        anchors.centerIn: parent
        width: Math.max(root.width, Theme.touchSize)
        height: Math.max(root.height, Theme.touchSize)
        cursorShape: QtConstants.PointingHandCursor
        pressAndHoldInterval: 500
        onClicked: root.clicked()
        onPressAndHold: mouse => {
            mouse.accepted = root.holdable;
            if (root.holdable)
                root.longPressed();
        }
    }
}
