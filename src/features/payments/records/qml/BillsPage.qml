import QtQuick
import Fenniq.Payments

TabbedPage {
    title: "账单"
    bandHeight: 10
    strip.height: 40
    strip.config.leftRightMargin: 8
    strip.config.itemWidth: 88
    strip.config.titleColorNormal: Qt.rgba(1, 1, 1, 0.5)
    strip.config.titleColorSelected: Qt.rgba(53 / 255, 188 / 255, 203 / 255)
    strip.config.titleFontNormal: 14
    strip.config.titleFontSelected: 16
    strip.config.lineColor: "transparent"
}
