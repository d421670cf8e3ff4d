import QtQuick
import Fenniq.Ui

// Notes and rules under a page's content.
Label {
    width: parent ? parent.width : 0
    wrapMode: Text.Wrap
    lineHeight: 1.2
    size: Theme.fontSmall
    color: Theme.textMuted
}
