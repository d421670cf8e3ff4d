import QtQuick
import Fenniq.Ui

// A place in the right of a page's bar for a button whose layout gives its frame: its child's left edge is
// `reach` from the window's right edge, and its top is `drop` below the status bar.
Item {
    id: root

    property real reach: 44
    property real drop: 0
    default property alias content: slot.data

    // The bar keeps its actions a little in from its right edge and centres them in the row under the
    // status bar: this box reaches from there to the child's left edge, and is that row's height.
    width: reach - Theme.gapTiny
    height: Theme.navBarHeight - Theme.statusBarHeight

    Item {
        id: slot

        y: root.drop
        width: root.width
        height: root.height - y
    }
}
