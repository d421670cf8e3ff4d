import QtQuick
import Fenniq.Ui

// The name of a flavour tag behind the tag icon.
Label {
    id: root

    leftPadding: size + Theme.gapTiny
    maximumLineCount: 1
    size: 15
    bold: true

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 1
        name: "iocn_biaoqian"
        size: root.size
    }
}
