import QtQuick
import Fenniq.Feed
import Fenniq.Player
import Fenniq.Ui

// The player's controls as a feed uses them: a double tap likes, and an ended preview says so.
PlayerControls {
    id: root

    required property FeedPager pager

    player: pager.player
    onFailedViewAction: action => pager.failedViewAction(action)
    onDoubleTapped: position => {
        pager.actions.favorCurrentVideo();
        if (!pager.feed.currentCard.liked)
            return;
        heart.x = position.x - heart.width / 2;
        heart.y = position.y - heart.height;
        heart.rotation = Math.random() * 40 - 20;
        burst.restart();
    }

    // Made when a preview ends, as the failure view is.
    Loader {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.player.pausedByUser ? -80 : 0
        active: root.player.blurred && !root.player.failed

        // qmllint disable unqualified
        sourceComponent: Button {
            objectName: "unlockVideo"
            kind: Button.Gold
            height: 40
            icon: "locked"
            text: "试看结束，解锁完整视频"
            fontSize: Theme.fontBody
            onClicked: root.pager.paywall.offer()
        }
        // qmllint enable unqualified
    }

    Icon {
        id: heart

        visible: burst.running
        name: "icon_home_favor_s.png"
        size: 96

        ParallelAnimation {
            id: burst

            NumberAnimation {
                target: heart
                property: "scale"
                from: 0.4
                to: 1.2
                duration: 650
                easing.type: Easing.OutElastic
                easing.period: 0.6
            }
            NumberAnimation {
                target: heart
                property: "opacity"
                from: 1
                to: 0
                duration: 650
                easing.type: Easing.InQuart
            }
        }
    }
}
