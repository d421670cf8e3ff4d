pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Account
import Fenniq.Ui

// The entries of the account page, four to a row.
Card {
    id: root

    signal itemClicked(int item)

    component Entry: Pressable {
        id: entry

        required property int item
        property alias icon: picture.name

        width: grid.width / grid.columns
        height: 74
        onClicked: root.itemClicked(item)

        Icon {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            y: 5
            size: 42
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 52
            size: Theme.fontSmall
            text: entry.text
        }
    }

    padding: Theme.gapSmall

    Grid {
        id: grid

        width: parent.width
        columns: 4

        Entry {
            item: QVX_AcountNewController.Withdrawal
            text: "提现管理"
            icon: "wode_iocn_dengji.png"
        }

        Entry {
            item: QVX_AcountNewController.Promotion
            text: "日赚万元"
            icon: "wode_zhuanqian.png"
        }

        Entry {
            item: QVX_AcountNewController.Works
            text: "我的作品"
            icon: "wode_iocn_up video.png"
        }

        Entry {
            item: QVX_AcountNewController.Levels
            text: "等级中心"
            icon: "wode_iocn_lvlcenter.png"
        }

        Entry {
            item: QVX_AcountNewController.Tasks
            text: "任务中心"
            icon: "wode_iocn_creator.png"
        }

        Entry {
            item: QVX_AcountNewController.IdentityCard
            text: "领取身份卡"
            icon: "wode_sfk.png"
        }

        Entry {
            item: QVX_AcountNewController.Exchange
            text: "VIP兑换"
            icon: "wode_huanvip.png"
        }

        Entry {
            item: QVX_AcountNewController.CustomerService
            text: "在线客服"
            icon: "wode_kefu.png"
        }
    }
}
