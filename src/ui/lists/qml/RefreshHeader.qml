import QtQuick
import Fenniq.Ui

// Pull-to-refresh for any Flickable: a badge that follows the pull, and stays while the refresh is `busy`.
//     RefreshHeader { flickable: scroller; busy: controller.loading; onTriggered: controller.reload() }
Item {
    id: root

    required property Flickable flickable
    property bool busy: false
    // Room to leave at the top, for a bar that lies over the content.
    property real topInset: 0
    readonly property real pull: Math.max(0, flickable.originY - flickable.topMargin - flickable.contentY)
    readonly property bool armed: pull >= height
    // Only a refresh that the user pulled for is shown.
    property bool pulled: false
    property real held: pulled ? 1 : 0
    readonly property real progress: Math.max(held, enabled ? Math.min(1, pull / height) : 0)

    signal triggered

    objectName: "refreshHeader"
    parent: flickable
    y: topInset + (progress - 1) * height
    z: 1
    width: flickable.width
    height: 56
    visible: progress > 0
    opacity: progress
    onBusyChanged: pulled = pulled && busy

    Behavior on held  {
        enabled: root.held > 0

        NumberAnimation {
            duration: Theme.normal
        }
    }

    Connections {
        function onDragEnded() {
            if (root.enabled && root.armed) {
                root.triggered();
                root.pulled = root.busy;
            }
        }

        target: root.flickable
    }

    Rectangle {
        anchors.centerIn: parent
        width: row.width + 2 * Theme.margin
        height: 34
        radius: height / 2
        color: Theme.cardRaised
        border.color: Theme.hairline

        Row {
            id: row

            anchors.centerIn: parent
            spacing: Theme.gapSmall

            LoadingDots {
                anchors.verticalCenter: parent.verticalCenter
                scale: 0.8
            }
            Label {
                size: Theme.fontSmall
                color: Theme.textSecondary
                text: root.held > 0 ? "正在刷新" : root.armed ? "松开刷新" : "下拉刷新"
            }
        }
    }
}
