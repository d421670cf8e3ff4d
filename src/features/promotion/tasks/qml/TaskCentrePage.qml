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
        // The sign-in header under the bar, the section's head and the rows, each right under the other.
        header: HeaderColumn {
            topPadding: 0
            bottomPadding: 0
            spacing: 0

            QVX_TaskSignHeadView {
                inset: list.inset
                controller: root.controller
            }
            // The section's head across the window: the banner 10 points down, round at 10, its pictures fitted
            // on light grey, and the heading under it, 15 and 25 points in.
            Item {
                id: section

                readonly property real bannerHeight: root.width * 100 / 375

                width: parent.width
                height: bannerHeight + 60
                visible: root.controller.hasAd

                Rectangle {
                    y: 10
                    width: parent.width
                    height: section.bannerHeight
                    radius: 10
                    color: "#AAAAAA"
                }
                Banner {
                    objectName: "taskAd"
                    y: 10
                    width: parent.width
                    height: section.bannerHeight
                    margin: 0
                    radius: 10
                    fillMode: Picture.Fit
                    sources: root.controller.adCovers
                    dots.spacing: 8
                    dots.color: "#00FDEA"
                    dots.currentColor: "#FFFFFF"
                    dots.anchors.bottomMargin: 60 - dots.height / 2
                    onClicked: root.controller.openTaskLink()
                }
                Icon {
                    x: 15
                    y: section.bannerHeight + 36
                    width: 7
                    height: 18
                    name: "sy_ss_iocn.png"
                }
                Label {
                    x: 25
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
            x: list.inset
            width: list.rowWidth
            onClicked: root.controller.renwuAction(index)
        }
    }
    RefreshHeader {
        flickable: list
        busy: root.controller.loading
        onTriggered: root.controller.load()
    }
}
