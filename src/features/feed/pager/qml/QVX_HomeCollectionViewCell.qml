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
        id: overlay

        // The share item's bottom stands 84 points above the foot of the cell.
        readonly property real shareBottom: height - Device.bottomInset - 84

        anchors.fill: parent
        visible: !(root.pager.clearsCellWhileScrubbing && root.pager.player.scrubbing)

        // Each drawn once as a picture while it stands still, and again whenever it changes.
        Still {
            anchors.fill: parent

            FeedCaption {
                x: 12
                y: overlay.shareBottom - 5 - height
                width: parent.width - 108
                card: root.card
                actions: root.pager.actions
            }
        }
        Still {
            anchors.fill: parent

            FeedSideBar {
                x: parent.width - 6 - width
                y: overlay.shareBottom - height
                visible: !root.card.isAdvert
                card: root.card
                actions: root.pager.actions
            }
        }
        Pressable {
            objectName: "adClickButton"
            x: 12
            y: parent.height - Math.max(Device.bottomInset + 74, root.bottomInset + controls.barHeight) - height
            width: parent.width - 128
            height: 35
            visible: root.card.isAdvert
            text: "立即查看 >>"
            onClicked: root.pager.actions.showCurrentItemDetails()

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: Qt.rgba(0, 123 / 255, 1, 0.95)
            }
            Label {
                anchors.centerIn: parent
                size: Theme.fontLarge
                font.italic: true
                text: parent.text
            }
        }
    }

    // 36 points above the picture, on a landscape video. Made only for one, as the player's failure view is.
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        y: surface.videoRect.y - 54
        active: surface.videoRect.width > surface.videoRect.height && !root.card.isAdvert

        // qmllint disable unqualified
        sourceComponent: Pressable {
            objectName: "quanbtn"
            width: 136
            height: 36
            text: "全屏观看"
            onClicked: root.pager.horizonClick()

            Rectangle {
                anchors.fill: parent
                radius: 6
                color: Qt.rgba(0, 0, 0, 0.2)
            }
            Row {
                anchors.centerIn: parent
                spacing: Theme.gapTiny

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "rotateScreen"
                    size: 16
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.fontSmall
                    font.italic: true
                    text: "全屏观看"
                }
            }
        }
        // qmllint enable unqualified
    }

    // 55 points above the foot of the cell, and never under a bar that lies over it.
    LoadingLine {
        objectName: "loadingLine"
        y: root.height - Math.max(55 + Device.bottomInset, root.bottomInset + height)
        width: parent.width
        visible: root.current && root.pager.player.loading
    }
}
