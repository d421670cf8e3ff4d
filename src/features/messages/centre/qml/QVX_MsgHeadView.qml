import QtQuick
import Fenniq.Messages

Row {
    id: root

    required property QVX_MessageController centre

    MessageEntry {
        text: "粉丝"
        icon: "fensi.png"
        onClicked: root.centre.openFans()
    }
    MessageEntry {
        text: "赞"
        icon: "zan.png"
        onClicked: root.centre.openLikes()
    }
    MessageEntry {
        text: "评论"
        icon: "pinlun.png"
        onClicked: root.centre.openComments()
    }
    MessageEntry {
        text: "互动消息"
        icon: "xiaoxi.png"
        badge: root.centre.chatsBadge
        onClicked: root.centre.openChats()
    }
}
