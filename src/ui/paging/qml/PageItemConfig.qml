import QtQuick
import Fenniq.Ui

// The style of a title strip.
QtObject {
    property real leftRightMargin: Theme.gapSmall
    // The titles share the strip's width equally.
    property bool isAverageWith: false
    // Otherwise each is this wide, or with 0 as wide as its text needs.
    property real itemWidth: 0
    property color titleColorNormal: "#80FFFFFF"
    property color titleColorSelected: Theme.text
    // Sizes. The selected title is bold, unless told otherwise.
    property int titleFontNormal: 15
    property int titleFontSelected: 16
    property bool titleBoldSelected: true
    property color lineColor: Theme.text
    // The name of a picture to draw the line with.
    property string lineImage
    property size lineSize: Qt.size(20, 3)
    // QtConstants.AlignLeft, QtConstants.AlignHCenter or QtConstants.AlignRight, under the title's text.
    property int lineViewLocation: QtConstants.AlignHCenter
    // How far above the strip's middle the titles sit; their line follows them.
    property real titleRise: 3
}
