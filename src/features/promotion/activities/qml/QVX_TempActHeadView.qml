import QtQuick
import QtQuick.Layouts
import Fenniq.Ui
import Fenniq.Promotion

// The activity's pictures and the days it has left.
Column {
    id: root

    required property QVX_TempActsController controller

    width: parent.width
    // The banner's height and 70.
    height: Math.round((width - 20) * 150 / 355) + 70
    spacing: Theme.gap

    // 10 points in from each side, of its width 355 to 150, its pictures fitted on light grey.
    PromotionCarousel {
        x: 10
        width: parent.width - 20
        height: Math.round(width * 150 / 355)
        radius: 0
        color: "#AAAAAA"
        fillMode: Picture.Fit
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
