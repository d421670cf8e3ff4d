import QtQuick
import Fenniq.Ui

// What the camera sees, or why it sees nothing.
Rectangle {
    id: root

    required property CameraFeed feed
    // How far the notes sit above the middle.
    property real centerUpOffset: 0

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
            text: "没有可用的相机"
            color: Theme.textMuted
        }
    }
}
