import QtQuick
import Fenniq.Ui

// The lines of detail on a card. They wrap anywhere, so that an address is shown whole.
Label {
    required property var lines

    width: parent ? parent.width : 0
    visible: text !== ""
    text: lines.join("\n")
    wrapMode: Text.WrapAnywhere
    maximumLineCount: 8
    lineHeight: 1.2
    size: 13
    color: Theme.textSecondary
}
