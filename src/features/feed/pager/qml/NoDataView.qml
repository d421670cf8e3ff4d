import QtQuick
import Fenniq.Ui

// What an empty list shows, 220 points wide in the middle of its width: a picture and a text under it. The
// small form has an 80-point picture and the text 100 points down, the large one 100 points and 112 down.
Item {
    id: root

    property alias text: label.text
    property bool large: false
    // Shown while its list is empty, once an answer has said so.
    property PagedListBase list

    objectName: "noDataView"
    width: 220
    height: 300
    visible: list !== null && list.count === 0 && list.showsEmptyView && list.state !== PagedListBase.Refreshing && list.state !== PagedListBase.LoadingMore

    Icon {
        x: root.large ? 60 : 70
        width: root.large ? 100 : 80
        height: width
        name: "iocn_kongkong.png"
    }
    Label {
        id: label

        x: 35
        y: root.large ? 112 : 100
        width: 150
        height: 44
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        color: Qt.rgba(1, 1, 1, 0.6)
    }
}
