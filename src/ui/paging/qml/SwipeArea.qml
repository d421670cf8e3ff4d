import QtQuick

// Follows a drag along one axis, also when it begins on a control inside.
MouseArea {
    id: root

    property bool vertical: true
    // How far the finger is from where it came down; 0 between drags.
    readonly property real translation: vertical ? finger.y : finger.x

    signal swiped(real translation)

    drag.target: finger
    drag.axis: vertical ? Drag.YAxis : Drag.XAxis
    drag.filterChildren: true
    drag.smoothed: false
    drag.onActiveChanged: {
        if (drag.active)
            return;
        swiped(translation);
        finger.x = finger.y = 0;
    }

    Item {
        id: finger
    }
}
