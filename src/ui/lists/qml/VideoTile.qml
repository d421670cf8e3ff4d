import QtQuick
import Fenniq.Ui

// The delegate of every video grid and strip, for a model with `videoTileRoles()`.
CoverTile {
    id: root

    enum Look {
        // The like count alone.
        Compact,
        // Title, author and like count.
        Detailed,
        // Author and duration, for a tile that lies on its side.
        Wide
    }

    required property int index
    required property string cover
    required property string title
    required property string likeText
    required property string durationText
    required property string nick
    required property string avatar
    property int look: VideoTile.Compact
    // The name of a picture for the top left corner, such as a rank.
    property string badge
    readonly property bool showsAuthor: look !== VideoTile.Compact

    objectName: "videoTile"
    text: title
    source: cover
    radius: showsAuthor ? Theme.radius : Theme.radiusSmall
    shadeHeight: look === VideoTile.Detailed ? 100 : 48

    Icon {
        x: Theme.gapTiny
        y: Theme.gapTiny
        name: root.badge
    }
    Label {
        anchors.bottom: foot.top
        anchors.bottomMargin: Theme.gapTiny
        x: foot.x
        width: foot.width
        visible: root.look === VideoTile.Detailed
        wrapMode: Text.Wrap
        maximumLineCount: 2
        size: 13
        text: visible ? root.title : ""
    }
    Item {
        id: foot

        x: Theme.gapSmall
        y: root.height - height - (root.showsAuthor ? 7 : 3)
        width: root.width - 2 * x
        height: 22

        Avatar {
            visible: root.showsAuthor
            size: root.showsAuthor ? foot.height : 0
            source: root.avatar
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            x: foot.height + 5
            width: figure.x - x - Theme.gapTiny
            size: 11
            text: root.showsAuthor ? root.nick : ""
        }
        Row {
            id: figure

            anchors.verticalCenter: parent.verticalCenter
            x: root.showsAuthor ? foot.width - width : 0
            spacing: 3

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: ["favorIconAcount.png", "hotsearch.png", "bofang.png"][root.look]
                size: 14
            }
            Label {
                size: root.look === VideoTile.Wide ? 11 : Theme.fontSmall
                text: root.look === VideoTile.Wide ? root.durationText : root.likeText
            }
        }
    }
}
