import QtQuick
import Fenniq.Ui

// A hairline across its parent.
Rectangle {
    property real inset: 0

    x: inset
    width: parent ? parent.width - 2 * inset : 0
    height: 1
    color: Theme.hairline
}
