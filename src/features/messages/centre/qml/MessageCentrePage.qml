import QtQuick
import Fenniq.Messages
import Fenniq.Ui

Page {
    id: root

    required property QVX_MessageController controller

    owner: controller
    title: "消息"
    bar.showsBack: false
    bar.showsLine: false

    // The head view right under the bar, 100 high, and the banner 16 points in and 10 below it.
    ScrollColumn {
        anchors.fill: parent
        padding: 0
        spacing: 0

        QVX_MsgHeadView {
            objectName: "headView"
            width: parent.width
            height: 100
            topPadding: 6
            centre: root.controller
        }
        Item {
            width: parent.width
            height: banner.height > 0 ? banner.height + 20 : 0

            Pressable {
                id: banner

                objectName: "messageBanner"
                x: 16
                y: 10
                width: parent.width - 32
                height: cover.aspectRatio > 0 ? Math.min(width / cover.aspectRatio, root.height) : 0
                enabled: height > 0
                text: "广告"
                pressedOpacity: 0.85
                onClicked: root.controller.goAdAction()

                Picture {
                    id: cover

                    anchors.fill: parent
                    source: root.controller.bannerCover
                    placeholder: "playCellBg.png"
                    radius: 6
                }
            }
        }
        Card {
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            padding: 0

            QVX_MsgTypeTableCell {
                icon: "xiaoxi_kefu.png"
                typeName: "在线客服"
                desc: root.controller.serviceText
                time: "刚刚"
                onClicked: root.controller.openCustomerService()
            }
            QVX_MsgTypeTableCell {
                icon: "logo.png"
                typeName: "系统消息"
                desc: root.controller.noticeText
                time: root.controller.noticeTime
                badge: root.controller.noticesBadge
                showsLine: false
                onClicked: root.controller.openNotices()
            }
        }
    }
}
