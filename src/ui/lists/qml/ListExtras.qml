import QtQuick
import Fenniq.Ui

// What PagedListView and PagedGridView have in common: it refreshes and pages the list, and stands in for
// the rows while there are none.
Item {
    id: root

    required property Flickable view
    required property int count
    // Null for a model that doesn't load itself.
    required property PagedListBase list
    required property Item header
    property bool refreshable: true
    // Whether an empty list shows its loading dots; a page with a HUD of its own has none.
    property bool showsLoading: true
    // How far below the view's top, or its header, the empty view lies, where there is room. Its text stays
    // clear of a toast in the middle of the screen.
    property real emptyTop: 100
    property alias emptyText: placeholder.text
    property alias emptyColor: placeholder.pageEmptyColor
    property alias emptyPicture: placeholder.picture
    property alias emptyPictureSize: placeholder.pictureSize
    property alias emptyPictureX: placeholder.pictureX
    property alias emptyTextInset: placeholder.textInset
    property alias emptyTextHeight: placeholder.textHeight
    // From the picture to the text.
    property alias emptySpacing: placeholder.spacing
    property alias emptyAction: placeholder.buttonText
    readonly property int listState: list?.state ?? PagedListBase.Loaded
    readonly property bool waiting: listState === PagedListBase.Refreshing || listState === PagedListBase.LoadingMore
    readonly property real headerHeight: header?.height ?? 0

    signal emptyActionClicked

    parent: view.contentItem
    x: view.contentX
    y: view.originY + headerHeight
    width: view.width
    height: Math.max(placeholder.height + 2 * Theme.gapLarge, view.height - headerHeight)

    LoadAtEnd {
        view: root.view
        list: root.list
    }
    RefreshHeader {
        id: refreshHeader

        flickable: root.view
        enabled: root.refreshable && root.list !== null
        busy: root.listState === PagedListBase.Refreshing
        onTriggered: root.list.refresh()
    }
    LoadingDots {
        x: (root.width - width) / 2
        y: placeholder.y + 60
        visible: root.showsLoading && root.count === 0 && root.waiting && !refreshHeader.pulled
    }
    QVX_ErrorView {
        id: placeholder

        y: Math.min(root.emptyTop - root.view.topMargin, (root.height - height) / 2)
        visible: root.count === 0 && !root.waiting && (root.list?.showsEmptyView ?? true) && text !== ""
        text: "暂无数据"
        picture: "iocn_kongkong.png"
        onClicked: root.emptyActionClicked()
    }
}
