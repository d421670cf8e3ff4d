import QtQuick
import Fenniq.Login
import Fenniq.Ui

// The camera fills the page behind a clear bar of 36 points under the status bar. Below the bar, everything
// outside the scan square is dimmed with black at 0.5; the square is 60 in from either side and its middle
// 44 above that of the area under the bar.
Page {
    id: root

    required property ScanViewController controller
    readonly property real xScanRetangleOffset: 60
    readonly property real centerUpOffset: 44

    owner: controller
    title: "二维码识别"
    fullBleed: true
    color: "black"
    bar.height: Theme.statusBarHeight + 36
    // "相册", 80 by 30, 10 in from the bar's right end and 3 below the status bar.
    actions: Item {
        width: 86
        height: 36

        Pressable {
            objectName: "albumBtn"
            y: 3
            width: 80
            height: 30
            text: "相册"
            onClicked: root.controller.fromAlbum()

            Label {
                anchors.centerIn: parent
                size: 18
                text: "相册"
            }
        }
    }

    CameraPreview {
        id: preview

        anchors.fill: parent
        feed: root.controller.feed
        centerUpOffset: root.centerUpOffset - root.bar.height / 2
        offersAlbum: true
        onAlbumAsked: root.controller.fromAlbum()
    }
    Item {
        id: overlay

        objectName: "scanOverlay"
        y: root.bar.height
        width: root.width
        height: root.height - y
        clip: true

        // One wide border dims everything around the scan square.
        Rectangle {
            anchors.fill: square
            anchors.margins: -border.width
            color: "transparent"
            border.width: root.height
            border.color: Qt.rgba(0, 0, 0, 0.5)
        }
        ScanView {
            id: square

            x: root.xScanRetangleOffset
            y: overlay.height / 2 - height / 2 - root.centerUpOffset
            width: root.width - 2 * root.xScanRetangleOffset
            height: width
        }
    }
}
