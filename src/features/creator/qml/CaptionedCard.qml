import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

// A card that opens with a marked caption, and perhaps a note at its right.
Card {
    property alias caption: captionLabel.text
    property alias note: noteLabel.text

    RowLayout {
        width: parent.width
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
}
