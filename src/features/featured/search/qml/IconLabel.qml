import QtQuick
import Fenniq.Ui

// One line of text behind a small icon.
Label {
    id: root

    property alias icon: mark.name
    property alias iconSize: mark.size

    leftPadding: mark.width + Theme.gapTiny
    maximumLineCount: 1

    Icon {
        id: mark

        y: Math.ceil((root.height - height) / 2)
        size: root.size
    }
}
