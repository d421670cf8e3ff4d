import QtQuick
import Fenniq.Ui

// The small teal button of a creator page's bottom panel.
Button {
    implicitWidth: 98
    implicitHeight: 32
    kind: Button.Secondary
    fillColor: Qt.rgba(53 / 255, 188 / 255, 203 / 255, 1)
    fontSize: 14
}
