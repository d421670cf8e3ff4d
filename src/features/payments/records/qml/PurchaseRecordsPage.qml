import QtQuick
import Fenniq.Ui
import Fenniq.Payments

// Two titles 80 wide, 40 apart, centred on the page.
TabbedPage {
    title: "充值记录"
    bar.height: Theme.statusBarHeight + 36
    strip.height: 46
    strip.config.leftRightMargin: (width - 240) / 2
    strip.config.itemWidth: 120
    strip.config.titleColorNormal: Qt.rgba(1, 1, 1, 0.6)
    strip.config.titleColorSelected: Qt.rgba(213 / 255, 105 / 255, 95 / 255)
    strip.config.titleFontNormal: 14
    strip.config.titleFontSelected: 14
    strip.config.titleBoldSelected: false
    strip.config.lineColor: "transparent"
}
