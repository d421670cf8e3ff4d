import QtQuick
import Fenniq.Messages

Row {
    id: root

    required property QVX_MessageController controller

    MessageEntry {
        text: "粉丝"
        icon: "fensi.png"
        onClicked: root.controller.openFans()
    }
    MessageEntry {
        text: "赞"
        icon: "zan.png"
        onClicked: root.controller.openLikes()
    }
    MessageEntry {
        text: "评论"
        icon: "pinlun.png"
        onClicked: root.controller.openComments()
    }
    MessageEntry {
        text: "互动消息"
        icon: "xiaoxi.png"
        badge: root.controller.chatsBadge
        onClicked: root.controller.openChats()
    }
}
