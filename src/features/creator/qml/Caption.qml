import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

// A section's marked caption, and perhaps a note at its right.
RowLayout {
    property alias caption: captionLabel.text
    property alias note: noteLabel.text

    spacing: Theme.gapSmall

    Icon {
        name: "sy_ss_iocn.png"
    }
    Label {
        id: captionLabel

        size: 15
        bold: true
    }
    Label {
        id: noteLabel

        Layout.fillWidth: true
        horizontalAlignment: Text.AlignRight
        color: Theme.textMuted
        size: Theme.fontSmall
    }
}
