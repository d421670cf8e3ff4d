pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// The pages of a VCPageController, to swipe through. A page's view is built when it first comes into sight
// and then kept.
ListView {
    id: root

    required property VCPageController pager
    readonly property Item currentPage: (currentItem as PageView)?.item as Item ?? null

    objectName: "pages"
    model: pager.count
    orientation: ListView.Horizontal
    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    highlightMoveDuration: Theme.normal
    highlightResizeDuration: 0
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: Math.max(0, pager.count * width)
    interactive: count > 1
    keyNavigationEnabled: false
    clip: true
    onMovementEnded: pager.scrollToPage(currentIndex)
    Component.onCompleted: {
        currentIndex = pager.currentIndex;
        positionViewAtIndex(currentIndex, ListView.SnapPosition);
    }

    delegate: PageView {
        id: page

        required property int index
        readonly property bool inSight: Math.abs(x - root.contentX) < width - 1
        readonly property bool wanted: index === root.pager.currentIndex || (inSight && root.dragging)

        width: root.width
        height: root.height
        visible: inSight

        Binding on controller  {
            when: page.wanted
            value: root.pager.pageAt(page.index)
            restoreMode: Binding.RestoreNone
        }
    }

    Connections {
        function onCurrentIndexChanged() {
            root.currentIndex = root.pager.currentIndex;
        }

        target: root.pager
    }
}
