pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Featured
import Fenniq.Ui

// A category's name above its videos in two columns, 15 points in from the sides and 12 apart, a row of
// tiles every tile's height and 10 points.
Item {
    id: root

    required property string name
    required property ListModelBase videos
    required property size tileSize

    signal picked(int position)

    height: 50 + Math.ceil((videos?.count ?? 0) / 2) * (tileSize.height + 10)

    RecommendationTitle {
        text: root.name
    }
    Grid {
        x: 15
        y: 50
        columns: 2
        columnSpacing: root.width - 30 - 2 * root.tileSize.width
        rowSpacing: 8

        Repeater {
            model: root.videos

            QVX_JXRecCollectionCell {
                width: root.tileSize.width
                height: root.tileSize.height
                onClicked: root.picked(index)
            }
        }
    }
}
