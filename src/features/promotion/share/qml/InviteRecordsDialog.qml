import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

Dialog {
    id: root

    required property QVX_InviteRecsAlert controller

    owner: controller
    title: "邀请记录"
    cardWidth: 340

    Column {
        width: parent.width

        PairRow {
            width: parent.width
            heading: true
            first: "注册时间"
            second: "用户名称"
        }
        PagedListView {
            objectName: "inviteRecords"
            width: parent.width
            height: 360
            model: root.controller.invites
            emptyText: "还没有邀请到好友"

            delegate: InviteRow {
            }
        }
    }
}
