import QtQuick
import Fenniq.Feed
import Fenniq.Player
import Fenniq.Ui

// The video on the whole screen. What lies over it fades away while the pointer rests.
Rectangle {
    id: root

    required property CHorizonPlayController controller
    readonly property FeedPager pager: controller.pager
    readonly property bool showsOverlay: rest.running || pager.player.pausedByUser || pager.player.blurred || pager.player.failed

    // The window turns upright at once, so there is nothing to slide out.
    visible: controller.shown
    color: "black"

    Timer {
        id: rest

        interval: 4000
        running: true
    }
    HoverHandler {
        readonly property point position: point.position

        onPositionChanged: rest.restart()
    }

    VideoSurface {
        objectName: "landscapeSurface"
        anchors.fill: parent
        player: root.controller.shown ? root.pager.player : null
    }
    Shade {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 180
        opacity: overlay.opacity
    }
    FeedPlayerControls {
        id: controls

        anchors.fill: parent
        pager: root.pager
    }

    Item {
        id: overlay

        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.bottomMargin: controls.barHeight
        visible: opacity > 0
        opacity: root.showsOverlay && !root.pager.player.scrubbing ? 1 : 0

        Behavior on opacity  {
            NumberAnimation {
                duration: Theme.slow
            }
        }

        FeedCaption {
            anchors.bottom: parent.bottom
            width: parent.width / 2
            showsLinks: false
            card: root.pager.feed.currentCard
            actions: root.pager.actions
        }
        FeedSideBar {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            compact: true
            card: root.pager.feed.currentCard
            actions: root.pager.actions
        }
    }

    RoundBackButton {
        x: Theme.margin
        y: Theme.margin
        onClicked: root.controller.navigationBarDidTapBack()
    }
}
