pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Account
import Fenniq.Ui

Page {
    id: root

    required property QVX_MyFollowController controller

    owner: controller
    title: "我的关注"

    PagedListView {
        anchors.fill: parent
        model: root.controller.users
        emptyText: "您还没有关注的用户～"

        delegate: CoverRow {
            onClicked: root.controller.openAuthor(index)

            Icon {
                name: "arrowRight"
                color: Theme.textMuted
            }
        }
    }
}
