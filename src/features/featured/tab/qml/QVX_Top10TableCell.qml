pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Featured
import Fenniq.Ui

// The most watched videos in a strip under its title, each with its rank: 50 points of title, the strip, and
// 15 points below it.
Item {
    id: root

    required property ListModelBase videos
    required property size tileSize

    signal picked(int position)

    height: tileSize.height + 65

    RecommendationTitle {
        text: "最火热播"
    }
    ListView {
        y: 50
        width: root.width
        height: root.tileSize.height
        leftMargin: 15
        orientation: ListView.Horizontal
        spacing: 8
        model: root.videos

        delegate: QVX_JXRecCollectionCell {
            objectName: "topTile"
            width: root.tileSize.width
            height: root.tileSize.height
            badge: `hot${index + 1}.png`
            onClicked: root.picked(index)
        }
    }
}
