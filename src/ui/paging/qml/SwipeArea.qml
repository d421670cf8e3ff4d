import QtQuick

// Follows a drag along one axis, also when it begins on a control inside.
MouseArea {
    id: root

    property bool vertical: true
    // The drag moves nothing, and its translation stays 0. It is still taken from the controls inside that let
    // it go, so it is no tap on them. Set it as the drag begins.
    property bool holdsStill: false
    // How far the finger is from where it came down; 0 between drags.
    readonly property real translation: vertical ? finger.y : finger.x

    signal swiped(real translation)

    drag.target: holdsStill ? stillFinger : finger
    drag.axis: vertical ? Drag.YAxis : Drag.XAxis
    drag.filterChildren: true
    drag.smoothed: false
    drag.onActiveChanged: {
        if (drag.active)
            return;
        swiped(translation);
        finger.x = finger.y = stillFinger.x = stillFinger.y = 0;
    }

    Item {
        id: finger
    }
    Item {
        id: stillFinger
    }
}
