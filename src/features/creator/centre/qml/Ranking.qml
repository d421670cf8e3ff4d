import QtQuick
import Fenniq.Ui
import Fenniq.Creator

// The top creators. Five rows show at a time.
CaptionedCard {
    property alias rows: list.model

    ListView {
        id: list

        width: parent.width
        height: 44 * Math.max(1, Math.min(count, 5))
        interactive: count > 5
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
