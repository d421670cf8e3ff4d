import QtQuick
import Fenniq.Feed
import Fenniq.Ui

// The buttons at the right of a video: activities, author, like, comments and share.
Column {
    id: root

    required property feedCard card
    required property FeedActions actions
    // The short form for the landscape page, which has no room for the rest.
    property bool compact: false

    width: 50
    spacing: Theme.gapSmall

    IconButton {
        objectName: "actBtn"
        width: 50
        height: 57
        visible: !root.compact
        icon: "Limited-time-event_iocn.gif"
        iconSize: 50
        text: "限时活动"
        onClicked: root.actions.timeAct()
    }
    Item {
        objectName: "author"
        width: 50
        height: 72

        Pressable {
            objectName: "seriesButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 45
            height: 45
            text: "作者主页"
            onClicked: root.actions.showCurrentItemDetails()

            Avatar {
                size: 45
                source: root.card.avatar
                borderWidth: 2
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
            }
        }
    }
    QVX_OVControltem {
        objectName: "favorItem"
        iconImage: root.card.liked ? "icon_home_favor_s.png" : "icon_home_favor.png"
        title: root.card.likeText
        text: root.card.liked ? "取消点赞" : "点赞"
        onClicked: root.actions.favorCurrentVideo()
    }
    QVX_OVControltem {
        objectName: "commentItem"
        iconImage: "icon_home_comment.png"
        title: root.card.commentText
        text: "评论"
        onClicked: root.actions.commentItemClick()
    }
    QVX_OVControltem {
        objectName: "shareItem"
        visible: !root.compact
        iconImage: "icon_home_share.png"
        title: "赚钱"
        text: "分享"
        onClicked: root.actions.shareItemClick()
    }
}
