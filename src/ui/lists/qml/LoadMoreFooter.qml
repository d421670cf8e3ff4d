import QtQuick
import Fenniq.Ui

// The line under a paged list: loading, its end, or an offer to try again.
Item {
    id: root

    property PagedListBase list
    property string endText: "已经到底了"
    property bool showsLoading: true
    readonly property bool loading: showsLoading && list?.state === PagedListBase.LoadingMore
    readonly property bool stuck: list?.state === PagedListBase.Failed && !list.atEnd

    implicitHeight: list ? 52 : 0
    visible: list?.count > 0

    LoadingDots {
        anchors.centerIn: parent
        visible: root.loading
        scale: 0.7
    }
    Label {
        anchors.centerIn: parent
        visible: root.list?.atEnd ?? false
        size: Theme.fontSmall
        color: Theme.textMuted
        text: root.endText
    }
    Button {
        anchors.centerIn: parent
        visible: root.stuck
        kind: Button.Plain
        fontSize: Theme.fontSmall
        textColor: Theme.textSecondary
        text: "加载失败，点击重试"
        onClicked: root.list.loadMore()
    }
}
