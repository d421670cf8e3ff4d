import QtQuick
import Fenniq.Ui

// A gradient of two colours, from left to right; the accent pair unless told otherwise.
Gradient {
    id: root

    property color from: Theme.accent
    property color to: Theme.accentEnd

    orientation: Gradient.Horizontal

    GradientStop {
        position: 0
        color: root.from
    }
    GradientStop {
        position: 1
        color: root.to
    }
}
