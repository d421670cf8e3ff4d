pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Featured
import Fenniq.Ui

// A category's name above its videos, in two columns.
Column {
    id: root

    required property string name
    required property ListModelBase videos
    required property size tileSize

    signal picked(int position)

    topPadding: Theme.gapSmall

    SectionTitle {
        text: root.name
    }
    Grid {
        x: 15
        columns: 2
        columnSpacing: 12
        rowSpacing: 8

        Repeater {
            model: root.videos

            VideoTile {
                width: root.tileSize.width
                height: root.tileSize.height
                look: VideoTile.Wide
                onClicked: root.picked(index)
            }
        }
    }
}
