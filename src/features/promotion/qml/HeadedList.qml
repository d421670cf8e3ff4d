import QtQuick
import Fenniq.Ui

// A list that fills a page under a tall header, whose height may change when the page's record arrives.
PagedListView {
    id: root

    // A list view lets its header grow upwards, out of sight. Until the user scrolls, the top stays in view.
    property bool pinned: true
    // How far rows stand in from the page's sides: a row that keeps it stands at x: inset, rowWidth wide.
    // The list itself spans the page, so that a row, the header or one of its parts may stand at an inset
    // of its own, up to the page's edges.
    property real inset: Theme.margin
    readonly property real rowWidth: width - 2 * inset

    anchors.fill: parent
    bottomMargin: Theme.margin
    refreshable: false
    onMovementStarted: pinned = false
    onMovementEnded: pinned = atYBeginning
    onOriginYChanged: {
        if (pinned)
            contentY = originY;
    }
}
