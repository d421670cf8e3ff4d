pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Featured
import Fenniq.Ui

// The most watched videos in a strip, each with its rank.
Column {
    id: root

    required property ListModelBase videos
    required property size tileSize

    signal picked(int position)

    SectionTitle {
        text: "最火热播"
    }
    ListView {
        x: 15
        width: root.width - 2 * x
        height: root.tileSize.height
        displayMarginBeginning: x
        displayMarginEnd: x
        orientation: ListView.Horizontal
        // Narrower than the grid's gap, so that more of the third tile shows the strip goes on.
        spacing: Theme.gapSmall
        model: root.videos

        delegate: VideoTile {
            objectName: "topTile"
            width: root.tileSize.width
            height: root.tileSize.height
            look: VideoTile.Wide
            badge: `hot${index + 1}.png`
            onClicked: root.picked(index)
        }
    }
}
