import QtQuick
import Fenniq.Feed
import Fenniq.Ui

// The buttons at the right of a video, from the bottom up: share, comments and like 14 points apart, the
// author 35 points above them and the activities 15 above the author. Its bottom is the share item's.
Item {
    id: root

    required property feedCard card
    required property FeedActions actions
    // The short form for the landscape page, which has no room for the rest.
    property bool compact: false
    // The white ring of the author's portrait.
    readonly property color ringColor: Qt.rgba(0.8, 0.8, 0.8, 0.8)

    width: 50
    implicitHeight: compact ? 194 : 323

    Pressable {
        id: act

        objectName: "actBtn"
        y: author.y - 15 - height
        width: 50
        height: 50
        visible: !root.compact
        text: "限时活动"
        onClicked: root.actions.timeAct()

        Icon {
            anchors.fill: parent
            name: "Limited-time-event_iocn.gif"
        }
    }
    Item {
        id: author

        objectName: "author"
        y: favor.y - 35 - 45
        width: 50
        height: 55

        Pressable {
            objectName: "seriesButton"
            x: (author.width - width) / 2
            width: 45
            height: 45
            text: "作者主页"
            onClicked: root.actions.showCurrentItemDetails()

            Avatar {
                size: 45
                source: root.card.avatar
                borderWidth: 3
                borderColor: root.ringColor
            }
        }
        // Its box for touches hangs below the avatar, so as not to take the avatar's own.
        Pressable {
            objectName: "seriesAddButton"
            y: 35
            width: 50
            height: 44
            visible: !root.card.following
            text: "关注"
            onClicked: root.actions.addFollow()

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "VideoSeriesAdd.png"
                size: 20
                radius: 10
            }
        }
    }
    QVX_OVControltem {
        id: favor

        objectName: "favorItem"
        y: comment.y - 14 - height
        iconImage: root.card.liked ? "icon_home_favor_s.png" : "icon_home_favor.png"
        title: root.card.likeText
        text: root.card.liked ? "取消点赞" : "点赞"
        onClicked: root.actions.favorCurrentVideo()
    }
    QVX_OVControltem {
        id: comment

        objectName: "commentItem"
        y: root.compact ? root.height - height : share.y - 14 - height
        iconImage: "icon_home_comment.png"
        title: root.card.commentText
        text: "评论"
        onClicked: root.actions.commentItemClick()
    }
    QVX_OVControltem {
        id: share

        objectName: "shareItem"
        y: root.height - height
        visible: !root.compact
        iconImage: "icon_home_share.png"
        title: "赚钱"
        text: "分享"
        onClicked: root.actions.shareItemClick()
    }
}
