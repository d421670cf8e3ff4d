import QtQuick
import Fenniq.Promotion

PromotionPage {
    id: root

    required property QVX_DeleDetailController controller

    owner: controller
    title: "代理数据明细"

    HeadedList {
        objectName: "ranking"
        model: root.controller.ranking
        emptyText: root.controller.loading ? "" : "暂无榜单"

        // qmllint disable unqualified
        header: HeaderColumn {
            AgentCard {
                controller: root.controller
            }
            QVX_FenJi4View {
                amounts: root.controller.contributions
            }
            SectionHeading {
                title: "全民代理周收益榜 TOP5"
            }
        }
        delegate: QVX_DailiRankTableCell {
        }
    }
}
