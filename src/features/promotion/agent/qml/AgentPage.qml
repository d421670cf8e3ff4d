import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

PromotionPage {
    id: root

    required property QVX_DeleDetailController controller

    owner: controller
    title: "代理数据明细"
    bar.height: Theme.statusBarHeight + 36

    HeadedList {
        objectName: "ranking"
        model: root.controller.ranking
        emptyText: root.controller.loading ? "" : "暂无榜单"

        // The card, the contribution table 172 points down, and the ranking's 50-point heading under them.
        // qmllint disable unqualified
        header: Item {
            width: ListView.view.width
            height: 440 + 50

            AgentCard {
                controller: root.controller
            }
            QVX_FenJi4View {
                y: 172
                amounts: root.controller.contributions
            }
            Label {
                x: 15
                y: 440 + 15
                width: parent.width - 30
                height: 20
                verticalAlignment: Text.AlignVCenter
                size: 18
                bold: true
                text: "全民代理周收益榜 TOP5"
            }
        }
        delegate: QVX_DailiRankTableCell {
        }
    }
}
