import QtQuick
import Fenniq.Ui

// A word at the right of the navigation bar, in its own 80 × 30 box 90 points from the right edge and 3 under
// the status bar.
Button {
    id: root

    required property Page page
    property real rightInset: 90

    objectName: "barButton"
    parent: page.bar
    x: page.bar.width - rightInset
    y: Theme.statusBarHeight + 3
    width: 80
    height: 30
    kind: Button.Plain
    padding: 0
    fontSize: 18
    textColor: "white"
}
