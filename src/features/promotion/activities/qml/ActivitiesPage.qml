import QtQuick
import Fenniq.Promotion

PromotionPage {
    id: root

    required property QVX_TempActsController controller

    owner: controller
    title: "限时任务"

    HeadedList {
        objectName: "invites"
        model: root.controller.invites
        emptyText: "还没有邀请到好友"
        emptyTop: 24
        showsLoading: false

        // qmllint disable unqualified
        header: HeaderColumn {
            QVX_TempActHeadView {
                visible: root.controller.showsHeader
                controller: root.controller
            }
            SectionHeading {
                title: "限时任务列表"
            }
            QVX_BannerTableCell {
                tasks: root.controller.tasks
                firstShown: root.controller.currentTask
                loading: root.controller.loading
            }
            SectionHeading {
                title: "邀请列表"
                note: "*仅统计活动有效期内邀请的用户"
            }
            PairRow {
                width: parent.width
                heading: true
                first: "注册时间"
                second: "用户名称"
            }
        }
        delegate: InviteRow {
        }
    }
}
