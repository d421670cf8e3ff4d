import QtQuick
import Fenniq.Ui

// Says that a video can't be played, and offers to play it again or to ask the service anew.
Rectangle {
    id: root

    signal retry
    signal refetch

    objectName: "loadedFailedView"
    color: Qt.rgba(0, 0, 0, 0.72)

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.gapLarge
        spacing: Theme.margin

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "playerFailed"
            size: 52
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "视频加载失败"
            size: Theme.fontLarge
        }
        Row {
            spacing: Theme.gap

            Button {
                objectName: "refetchVideo"
                width: 104
                height: 38
                kind: Button.Outline
                text: "重新获取"
                onClicked: root.refetch()
            }
            Button {
                objectName: "retryVideo"
                width: 104
                height: 38
                text: "重试"
                onClicked: root.retry()
            }
        }
    }
}
