import QtQuick
import Fenniq.Ui
import Fenniq.Creator

// The top creators: a caption in the first 30 points, then a table across the whole window, 230 high, in
// which five rows show at a time.
Rectangle {
    id: root

    property alias caption: heading.caption
    property alias rows: list.model
    // How far the page's column keeps its children from the window's left edge.
    property real inset: Theme.margin

    x: -inset
    width: parent ? parent.width + 2 * inset : 0
    height: 30 + 230
    color: Theme.card

    Caption {
        id: heading

        x: Theme.margin
        width: parent.width - 2 * x
        height: 30
    }
    ListView {
        id: list

        objectName: "rankTable"
        y: 30
        width: parent.width
        height: 230
        interactive: contentHeight > height
        clip: true

        delegate: QVX_RankTableCell {
        }

        Label {
            anchors.centerIn: parent
            visible: list.count === 0
            text: "暂无排名"
            color: Theme.textMuted
        }
    }
}
