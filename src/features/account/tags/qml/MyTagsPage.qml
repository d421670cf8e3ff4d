pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Account
import Fenniq.Ui

Page {
    id: root

    required property QVX_MyKWController controller

    owner: controller
    title: "我的口味"
    bar.showsLine: false

    // Behind the clear list, 20 points above the foot of the screen.
    backdrop: Label {
        id: tip

        y: root.height - Device.bottomInset - 20
        width: root.width
        height: 15
        horizontalAlignment: Text.AlignHCenter
        size: 12
        opacity: 0.8
        text: root.controller.tip
    }

    // "更多" ends 10 points in from the bar's right edge.
    actions: Item {
        width: 46
        height: 25

        Pressable {
            width: 40
            height: 25
            text: "更多"
            onClicked: root.controller.moreClick()

            Label {
                anchors.centerIn: parent
                size: 18
                text: "更多"
            }
        }
    }

    PagedListView {
        id: rows

        anchors.fill: parent
        model: root.controller.kws
        endText: ""
        emptyText: ""

        delegate: CoverRow {
            id: row

            isTag: true
            onClicked: root.controller.openTag(index)

            Button {
                width: 64
                kind: root.controller.replacing ? Button.Primary : Button.Secondary
                compact: true
                text: root.controller.replacing ? "替换" : "删除"
                onClicked: root.controller.shanchu(row.index)
            }
        }

        AccountEmptyView {
            view: rows
            count: rows.count
            visible: root.controller.showsEmpty && rows.count === 0
            offset: 60
            text: "点击更多发现您的口味"
            textAlpha: 0.6
        }
    }
}
