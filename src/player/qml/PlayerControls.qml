import QtQuick
import Fenniq.Player
import Fenniq.Ui

// What lies over a video: tap to pause, double tap, the slider with its times, and the loading and failure views.
Item {
    id: root

    required property QVX_PlayerView player
    // The room that the slider's row takes at the bottom.
    readonly property real barHeight: 40

    signal doubleTapped(point position)
    // One of QVX_PlayerView.FailedViewAction.
    signal failedViewAction(int action)

    Connections {
        function onAddressChanged() {
            singleTap.stop();
        }

        target: root.player
    }
    // A tap counts once it can no longer become a double tap.
    Timer {
        id: singleTap

        interval: 250
        onTriggered: root.player.togglePause()
    }
    MouseArea {
        objectName: "videoTapArea"
        anchors.fill: parent
        onClicked: singleTap.restart()
        onDoubleClicked: mouse => {
            singleTap.stop();
            root.doubleTapped(Qt.point(mouse.x, mouse.y));
        }
    }

    Icon {
        objectName: "pausedMark"
        anchors.centerIn: parent
        visible: root.player.pausedByUser
        name: "playerPaused"
        size: 76
        // It shrinks into place when it appears, and goes at once.
        onVisibleChanged: visible ? popIn.restart() : popIn.complete()

        NumberAnimation on scale  {
            id: popIn

            running: false
            from: 1.5
            to: 1
            duration: Theme.quick
        }
    }

    // It eases in late, so that an ordinary start shows no flash. Once hidden it stops: an animation that runs
    // keeps the window drawing each vertical blank, for nothing on screen.
    Spinner {
        objectName: "playerLoading"
        anchors.centerIn: parent
        visible: root.player.loading
        onVisibleChanged: visible ? easeIn.restart() : easeIn.stop()

        NumberAnimation on opacity  {
            id: easeIn

            from: 0
            to: 1
            duration: 900
            easing.type: Easing.InQuint
        }
    }

    // What a playing video doesn't show is made when it comes up, and goes with it: until then its objects and
    // the glyphs of its texts cost nothing.
    Loader {
        anchors.fill: parent
        active: root.player.failed

        // qmllint disable unqualified
        sourceComponent: PlayerFailedView {
            onRetry: root.player.retry()
            onRefetch: root.failedViewAction(QVX_PlayerView.Refetch)
        }
        // qmllint enable unqualified
    }

    // Where the seek lands, above the middle: below it lie the caption and the pause mark. As with the bar,
    // only controls that can be seen tell of it: a feed's other cells hold theirs hidden.
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -110
        active: root.player.scrubbing && root.visible

        // qmllint disable unqualified
        sourceComponent: Label {
            objectName: "scrubTime"
            text: root.player.playedText + " / " + root.player.durationText
            size: Theme.fontHeadline
            bold: true
            style: Text.Raised
            styleColor: Theme.scrim
        }
        // qmllint enable unqualified
    }
    PlayerBar {
        anchors.bottom: parent.bottom
        width: parent.width
        height: root.barHeight
        visible: root.player.hasPicture && !root.player.failed
        player: root.player
    }
}
