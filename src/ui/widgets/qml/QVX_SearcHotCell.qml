import QtQuick
import Fenniq.Ui

// One keyword in a grid of them.
Label {
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    maximumLineCount: 1
    size: 13
}
