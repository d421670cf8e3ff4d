import QtQuick
import Fenniq.Ui

// One of the two tabs of the login page: 100 by 30, its title white when chosen and grey otherwise.
Pressable {
    id: root

    property bool selected: false

    width: 100
    height: 30
    pressedOpacity: 0.75
    Accessible.role: Accessible.PageTab
    Accessible.selected: selected

    Label {
        anchors.centerIn: parent
        text: root.text
        color: root.selected ? "white" : Qt.rgba(0.6, 0.6, 0.6)
        size: 16
    }
}
