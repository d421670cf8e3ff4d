import QtQuick
import Fenniq.Ui

// When a paged list asks for its next page: only when the user has scrolled `view` to its end, as the drag
// ends there or the flick that follows it. Never of itself, so a list that is shown again asks for nothing.
//     LoadAtEnd { view: grid; list: grid.list }
QtObject {
    id: root

    required property Flickable view
    // Null for a model that doesn't load itself.
    required property PagedListBase list
    readonly property real distanceToEnd: view.originY + view.contentHeight - view.contentY - view.height
    readonly property int rows: list?.count ?? 0
    // Where the last movement began, and whether it has asked for a page. It asks once, unless the rows have
    // changed since: a drag that catches a flick goes on with the same movement.
    property real movedFrom: 0
    property bool asked: false
    readonly property Connections movements: Connections {
        function onMovementStarted() {
            root.movedFrom = root.view.contentY;
            root.asked = false;
        }
        function onDraggingChanged() {
            if (!root.view.dragging)
                root.loadMoreIfScrolledToEnd();
        }
        function onMovementEnded() {
            root.loadMoreIfScrolledToEnd();
        }

        target: root.view
    }

    function loadMoreIfScrolledToEnd() {
        if (!asked && view.contentY > movedFrom && distanceToEnd <= 1) {
            asked = true;
            list?.loadMore();
        }
    }

    onRowsChanged: asked = false
}
