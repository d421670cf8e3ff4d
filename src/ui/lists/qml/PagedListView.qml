import QtQuick
import Fenniq.Ui

// A list with pull-to-refresh, load-more and the loading and empty views, all driven by a PagedList.
// With any other model it only adds the empty view.
//     PagedListView { model: controller.records; emptyText: "暂无记录"; delegate: RecordRow {} }
ListView {
    id: root

    readonly property PagedListBase list: model instanceof PagedListBase ? model : null
    // Empty for no empty view at all.
    property alias emptyText: extras.emptyText
    property alias emptyColor: extras.emptyColor
    property alias emptyPicture: extras.emptyPicture
    property alias emptyPictureSize: extras.emptyPictureSize
    // Where the empty view's picture and text stand across the list, and how high the text's box is.
    property alias emptyPictureX: extras.emptyPictureX
    property alias emptyTextInset: extras.emptyTextInset
    property alias emptyTextHeight: extras.emptyTextHeight
    property alias emptySpacing: extras.emptySpacing
    // The title of a button under the empty text.
    property alias emptyAction: extras.emptyAction
    property alias emptyTop: extras.emptyTop
    property alias refreshable: extras.refreshable
    property string endText: "已经到底了"
    // False where the page covers each load with a HUD of its own.
    property alias showsLoading: extras.showsLoading

    signal emptyActionClicked

    clip: true
    flickableDirection: Flickable.VerticalFlick

    // qmllint disable unqualified
    footer: LoadMoreFooter {
        width: root.width
        list: root.list
        endText: root.endText
        showsLoading: root.showsLoading
    }

    ListExtras {
        id: extras

        view: root
        count: root.count
        list: root.list
        header: root.headerItem
        onEmptyActionClicked: root.emptyActionClicked()
    }
}
