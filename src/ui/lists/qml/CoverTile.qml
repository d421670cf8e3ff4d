import QtQuick
import Fenniq.Ui

// A rounded cover to tap, darkened towards its foot so that white text can lie on it.
Pressable {
    id: root

    property alias source: picture.source
    property alias file: picture.file
    property alias image: picture.image
    property alias placeholder: picture.placeholder
    property alias radius: picture.radius
    // How far up the darkening reaches; 0 for none.
    property real shadeHeight: 44

    implicitWidth: (GridView.view as PagedGridView)?.tileWidth ?? 120
    implicitHeight: (GridView.view as PagedGridView)?.tileHeight ?? 160
    pressedOpacity: 0.75

    Picture {
        id: picture

        anchors.fill: parent
        placeholder: "playCellBg.png"
        radius: Theme.radiusSmall
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: root.width
        height: root.shadeHeight
        radius: root.radius

        gradient: Sweep {
            orientation: Gradient.Vertical
            from: "transparent"
            to: "#B8000000"
        }
    }
}
