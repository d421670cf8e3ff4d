import QtQuick
import Fenniq.Ui

// The line under a paged list: loading, or its end. After a failed page it stands empty, and the next pull
// past the end asks again.
Item {
    id: root

    property PagedListBase list
    property string endText: "已经到底了"
    property bool showsLoading: true
    readonly property bool loading: showsLoading && list?.state === PagedListBase.LoadingMore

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
}
