import QtQuick
import Fenniq.Ui

// A label of one line, in gold.
Label {
    id: root

    color: "transparent"
    bold: true

    GradientText {
        anchors.fill: parent
        text: root.text
        font: root.font
        alignment: root.horizontalAlignment | root.verticalAlignment
        from: "#FFDFAF"
        to: "#C9680B"
    }
}
