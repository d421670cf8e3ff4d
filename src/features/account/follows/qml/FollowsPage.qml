pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Account
import Fenniq.Ui

Page {
    id: root

    required property QVX_MyFollowController controller

    owner: controller
    title: "我的关注"
    bar.showsLine: false
    bar.height: Theme.statusBarHeight + 50

    PagedListView {
        id: rows

        anchors.fill: parent
        model: root.controller.users
        emptyText: ""

        delegate: CoverRow {
            onClicked: root.controller.openAuthor(index)

            Icon {
                name: "arrowRight"
                color: Theme.textMuted
            }
        }

        AccountEmptyView {
            view: rows
            count: rows.count
            list: rows.list
            offset: 60
            text: "您还没有关注的用户～"
            textAlpha: 0.6
        }
    }
}
