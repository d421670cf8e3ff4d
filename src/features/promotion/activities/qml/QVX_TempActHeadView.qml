import QtQuick
import QtQuick.Layouts
import Fenniq.Ui
import Fenniq.Promotion

// The activity's pictures and the days it has left.
Column {
    id: root

    required property QVX_TempActsController controller

    width: parent.width
    spacing: Theme.gap

    PromotionCarousel {
        banner: root.controller.banner
    }
    Card {
        padding: Theme.gap

        RowLayout {
            width: parent.width
            spacing: Theme.gapSmall

            Icon {
                name: "activityClock"
            }
            Label {
                Layout.fillWidth: true
                color: Theme.textSecondary
                text: "距离活动结束还有"
            }
            Label {
                Layout.maximumWidth: 150
                color: Theme.gold
                size: Theme.fontTitle
                bold: true
                text: root.controller.daysLeft
            }
        }
    }
}
