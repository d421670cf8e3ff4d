import QtQuick
import Fenniq.Ui

// The name of a flavour tag right after the tag icon, which sits 1.5 points below the text's baseline in a
// 12-point square unless told otherwise.
Label {
    id: root

    property real iconSize: 12

    leftPadding: iconSize
    maximumLineCount: 1
    size: 14

    Icon {
        y: root.baselineOffset + 1.5 - root.iconSize
        width: root.iconSize
        height: root.iconSize
        visible: root.iconSize > 0
        name: "iocn_biaoqian"
    }
}
