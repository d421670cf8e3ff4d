import QtQuick
import Fenniq.Ui

// The heading of a section, behind a short coloured bar.
Label {
    width: parent ? parent.width : 0
    height: Theme.touchSize
    leftPadding: mark.x + mark.width + Theme.gapSmall
    rightPadding: Theme.margin
    verticalAlignment: Text.AlignVCenter
    maximumLineCount: 1
    size: Theme.fontLarge
    bold: true

    Icon {
        id: mark

        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 1
        name: "sy_ss_iocn.png"
    }
}
