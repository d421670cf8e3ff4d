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

    // Of the window's width less 20, 355 to 150, on light grey; the list's margins leave it its own width.
    PromotionCarousel {
        height: Math.round((Window.width - 20) * 150 / 355)
        radius: 0
        color: "#AAAAAA"
        banner: root.controller.banner
        dots.spacing: 8
        dots.color: "#00FDEA"
        dots.currentColor: "#FFFFFF"
        dots.anchors.bottomMargin: 20 - dots.height / 2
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
