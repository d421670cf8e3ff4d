import QtQuick
import Fenniq.Ui

// A header above the title strip and pages of a VCPageController. One drag first scrolls the header away,
// pins the strip, and then goes on into the list of the current page. Children form the header.
//     NestedScrollView { pager: controller; strip.config.itemWidth: 92; AccountHeader { width: parent.width } }
// Only this view takes drags; it moves the page's list itself, so a flick carries through both.
Flickable {
    id: root

    required property VCPageController pager
    default property alias header: headerColumn.data
    readonly property alias strip: titleStrip
    // Where the strip stops, for a bar that lies over this view.
    property real topInset: 0
    // From 0 with the whole header showing to 1 with the strip pinned; for fading that bar in.
    readonly property real collapse: travel > 0 ? Math.max(0, Math.min(1, contentY / travel)) : 1
    readonly property real travel: Math.max(0, headerColumn.height - topInset)
    readonly property Flickable inner: findScroller(pages.currentPage)
    readonly property PagedListBase list: (inner as PagedListView)?.list ?? (inner as PagedGridView)?.list ?? null
    readonly property real innerTop: inner ? inner.originY - inner.topMargin : 0
    readonly property real innerTravel: inner ? Math.max(0, inner.topMargin + inner.contentHeight + inner.bottomMargin - inner.height) : 0

    // The user pulled to refresh. The current page's list has been told already.
    signal refreshRequested

    function findScroller(item) {
        if (!item || item instanceof Flickable)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findScroller(item.children[i]);
            if (found)
                return found;
        }
        return null;
    }

    function moveInner() {
        if (inner)
            inner.contentY = inner.originY - inner.topMargin + Math.max(0, contentY - travel);
    }

    flickableDirection: Flickable.VerticalFlick
    contentHeight: height + travel + innerTravel
    clip: true
    onContentYChanged: moveInner()
    onInnerTopChanged: afterLayout.restart()
    // Under a pinned strip, each page is as far down as the user left it.
    onInnerChanged: {
        if (!inner)
            return;
        inner.interactive = false;
        if (contentY >= travel)
            contentY = travel + Math.max(0, inner.contentY - inner.originY + inner.topMargin);
        moveInner();
    }

    // The end of this view is the end of the current page's list.
    LoadAtEnd {
        view: root
        list: root.list
    }
    // A list that is being laid out must not be moved.
    Timer {
        id: afterLayout

        interval: 0
        onTriggered: root.moveInner()
    }
    Column {
        id: headerColumn

        width: root.width
    }
    PageItemView {
        id: titleStrip

        y: headerColumn.height + Math.max(0, root.contentY - root.travel)
        width: root.width
        pager: root.pager
    }
    PagingView {
        id: pages

        anchors.top: titleStrip.bottom
        width: root.width
        height: root.height - root.topInset - titleStrip.height
        pager: root.pager
    }
    RefreshHeader {
        flickable: root
        topInset: root.topInset
        busy: root.list?.state === PagedListBase.Refreshing
        onTriggered: {
            root.list?.refresh();
            root.refreshRequested();
        }
    }
}
