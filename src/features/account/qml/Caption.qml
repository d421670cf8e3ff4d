import QtQuick
import Fenniq.Ui

// The two lines of a card, banner or row: a title above a smaller detail.
Column {
    id: root

    property alias title: titleLabel.text
    property alias detail: detailLabel.text
    // Stands before the title.
    property alias icon: mark.name
    property color color: Theme.text

    spacing: 1

    Label {
        id: titleLabel

        width: root.width
        maximumLineCount: 1
        color: root.color
        leftPadding: mark.name ? mark.width + Theme.gapTiny : 0
        size: 15
        bold: true

        Icon {
            id: mark

            anchors.verticalCenter: parent.verticalCenter
            size: 15
        }
    }

    Label {
        id: detailLabel

        width: root.width
        maximumLineCount: 1
        color: root.color
        opacity: 0.8
        size: Theme.fontSmall
    }
}
