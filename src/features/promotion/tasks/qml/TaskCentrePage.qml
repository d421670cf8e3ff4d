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
            // The section's head: the banner across the window, 10 points down, and the heading under it.
            Item {
                id: section

                // Where the window's edge would be: the list keeps its margin from it, and clips there.
                readonly property real edge: -list.x
                readonly property real bannerHeight: root.width * 100 / 375

                width: parent.width
                height: bannerHeight + 60
                visible: root.controller.hasAd

                Banner {
                    objectName: "taskAd"
                    y: 10
                    width: parent.width
                    height: section.bannerHeight
                    margin: 0
                    radius: 0
                    sources: root.controller.adCovers
                    dots.spacing: 8
                    dots.color: "#00FDEA"
                    dots.currentColor: "#FFFFFF"
                    dots.anchors.bottomMargin: 60 - dots.height / 2
                    onClicked: root.controller.openTaskLink()
                }
                Icon {
                    x: Math.max(0, section.edge + 15)
                    y: section.bannerHeight + 36
                    width: 7
                    height: 18
                    name: "sy_ss_iocn.png"
                }
                Label {
                    x: section.edge + 25
                    y: section.bannerHeight + 36
                    width: 120
                    height: 20
                    verticalAlignment: Text.AlignVCenter
                    size: 16
                    text: "任务列表"
                }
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
