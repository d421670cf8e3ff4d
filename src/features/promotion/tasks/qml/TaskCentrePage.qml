import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

PromotionPage {
    id: root

    required property QVX_TaskCenterController controller

    owner: controller
    title: "任务中心"

    HeadedList {
        id: list

        objectName: "taskList"
        spacing: Theme.gapSmall
        model: root.controller.tasks
        emptyText: root.controller.loading ? "" : "暂无任务"

        // qmllint disable unqualified
        header: HeaderColumn {
            bottomPadding: Theme.gap

            QVX_TaskSignHeadView {
                controller: root.controller
            }
            Banner {
                objectName: "taskAd"
                width: parent.width
                height: Math.round(width * 100 / 375)
                visible: root.controller.hasAd
                margin: 0
                radius: Theme.radiusLarge
                sources: root.controller.adCovers
                onClicked: root.controller.openTaskLink()
            }
            SectionHeading {
                visible: root.controller.hasAd
                title: "任务列表"
            }
        }
        delegate: QVX_FindItemTableCell {
            onClicked: root.controller.renwuAction(index)
        }
    }
    RefreshHeader {
        flickable: list
        busy: root.controller.loading
        onTriggered: root.controller.load()
    }
}
