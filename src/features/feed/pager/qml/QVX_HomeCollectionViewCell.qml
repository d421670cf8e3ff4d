import QtQuick
import Fenniq.Feed
import Fenniq.Player
import Fenniq.Ui

// One item of a feed, filling the screen. The current cell shows the pager's player over its cover.
Rectangle {
    id: root

    required property FeedPager pager
    required property feedCard card
    required property bool current
    property real bottomInset: 0

    objectName: current ? "currentCell" : ""
    color: "#1E1117"
    enabled: current

    // Until the cover is there, the placeholder fills the cell. Fitted like the cover, it would leave the top
    // of the cell blank, and that is all a drag shows of the next item at first.
    Picture {
        anchors.fill: parent
        visible: cover.visible && cover.status !== Picture.Ready
        placeholder: "playCellBg.png"
        fillMode: Picture.Crop
    }
    Picture {
        id: cover

        anchors.fill: parent
        visible: surface.videoRect.width === 0
        source: root.card.cover
        fillMode: Picture.Fit
        keep: false
    }
    VideoSurface {
        id: surface

        objectName: "videoSurface"
        anchors.fill: parent
        player: root.current ? root.pager.player : null
    }
    Shade {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 240 + root.bottomInset
    }
    FeedPlayerControls {
        id: controls

        anchors.fill: parent
        anchors.bottomMargin: root.bottomInset
        visible: root.current
        pager: root.pager
    }

    MouseArea {
        objectName: "adCoverTap"
        anchors.fill: parent
        anchors.bottomMargin: root.bottomInset + controls.barHeight
        visible: root.card.isAdvert && !root.pager.player.failed
        onClicked: root.pager.actions.tapAdvert()
    }

    Item {
        anchors.fill: parent
        anchors.bottomMargin: root.bottomInset + controls.barHeight
        visible: !(root.pager.clearsCellWhileScrubbing && root.pager.player.scrubbing)

        FeedCaption {
            x: Theme.gap
            anchors.bottom: parent.bottom
            width: parent.width - 108
            visible: !root.card.isAdvert
            card: root.card
            actions: root.pager.actions
        }
        FeedAdvertCaption {
            x: Theme.gap
            anchors.bottom: parent.bottom
            width: parent.width - 2 * x
            visible: root.card.isAdvert
            title: root.card.name
            onClicked: root.pager.actions.showCurrentItemDetails()
        }
        FeedSideBar {
            anchors.right: parent.right
            anchors.rightMargin: 6
            anchors.bottom: parent.bottom
            visible: !root.card.isAdvert
            card: root.card
            actions: root.pager.actions
        }
    }

    Button {
        objectName: "quanbtn"
        anchors.horizontalCenter: parent.horizontalCenter
        y: surface.videoRect.y - 54
        width: 136
        height: 36
        visible: surface.videoRect.width > surface.videoRect.height && !root.card.isAdvert
        kind: Button.Secondary
        compact: true
        icon: "rotateScreen"
        text: "全屏观看"
        onClicked: root.pager.horizonClick()
    }

    LoadingLine {
        anchors.bottom: controls.bottom
        width: parent.width
        visible: root.current && root.pager.player.loading
    }
}
