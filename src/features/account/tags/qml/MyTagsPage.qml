pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Account
import Fenniq.Ui

Page {
    id: root

    required property QVX_MyKWController controller

    owner: controller
    title: "我的口味"

    actions: Button {
        kind: Button.Plain
        text: "更多"
        onClicked: root.controller.moreClick()
    }

    PagedListView {
        width: parent.width
        height: tip.y
        model: root.controller.kws
        endText: ""
        emptyText: root.controller.showsEmpty ? "点击更多发现您的口味" : ""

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
    }

    Label {
        id: tip

        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        padding: Theme.gapLarge
        size: Theme.fontSmall
        color: Theme.textSecondary
        text: root.controller.tip
    }
}
