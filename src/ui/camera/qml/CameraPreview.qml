import QtQuick
import Fenniq.Ui

// What the camera sees, or why it sees nothing.
Rectangle {
    id: root

    required property CameraFeed feed
    // How far the notes sit above the middle.
    property real centerUpOffset: 0
    // Where the page can read a picture instead, the note without a camera offers it.
    property bool offersAlbum: false

    signal albumAsked

    color: "black"

    FrameView {
        anchors.fill: parent
        feed: root.feed
    }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.centerUpOffset
        visible: root.feed.state === CameraFeed.Readying
        spacing: Theme.gap

        Spinner {
            size: 26
        }
        Label {
            text: "正在加载..."
            size: Theme.fontTitle
        }
    }
    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.centerUpOffset
        visible: root.feed.state === CameraFeed.Unavailable
        spacing: Theme.gapSmall

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "cameraOff"
            color: Theme.textMuted
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.feed.found ? "相机无法使用" : "未找到相机"
            color: Theme.textMuted
        }
        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.offersAlbum
            width: 132
            height: 36
            kind: Button.Secondary
            text: "从相册选择"
            onClicked: root.albumAsked()
        }
    }
}
