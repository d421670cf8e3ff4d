import QtQuick
import Fenniq.Ui

// A list that fills a page under a tall header, whose height may change when the page's record arrives.
PagedListView {
    id: root

    // A list view lets its header grow upwards, out of sight. Until the user scrolls, the top stays in view.
    property bool pinned: true

    anchors.fill: parent
    inset: Theme.margin
    bottomMargin: Theme.margin
    refreshable: false
    onMovementStarted: pinned = false
    onMovementEnded: pinned = atYBeginning
    onOriginYChanged: {
        if (pinned)
            contentY = originY;
    }
}
