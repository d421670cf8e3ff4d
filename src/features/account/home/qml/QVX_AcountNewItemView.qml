pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Account
import Fenniq.Ui

// The entries of the account page, on a clear ground: as many to a row as fit, five on a phone, with the gaps
// between them even.
Item {
    id: root

    // The unit of the layout: an entry is u + 5 wide and u + 30 high, at least 20 apart, 15 in from the edges.
    readonly property real unit: (width - 150) / 5
    readonly property int columns: Math.max(1, Math.floor((width - 30 + 20) / (unit + 5 + 20)))

    signal itemClicked(int item)

    component Entry: Pressable {
        id: entry

        required property int item
        property alias icon: picture.name

        width: root.unit + 5
        height: root.unit + 30
        onClicked: root.itemClicked(item)

        Icon {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            size: 52
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: picture.height + 10
            size: 10
            color: Qt.rgba(214 / 255, 215 / 255, 220 / 255)
            text: entry.text
        }
    }

    implicitHeight: grid.y + grid.height

    Grid {
        id: grid

        x: 15
        y: 5
        width: root.width - 30
        columns: root.columns
        columnSpacing: root.columns > 1 ? (width - root.columns * (root.unit + 5)) / (root.columns - 1) : 0
        rowSpacing: 10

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
