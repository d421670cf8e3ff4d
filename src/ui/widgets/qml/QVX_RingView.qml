import QtQuick
import Fenniq.Ui

// A ring that fills clockwise, around a short text.
Canvas {
    id: root

    // From 0 to 1. Anything beyond is clamped, and what is no number counts as 0.
    property real value: 0
    property string text: Math.round(shown * 100) + "%"
    property color color: Theme.gold
    property real thickness: 5
    readonly property real shown: Math.max(0, Math.min(1, value || 0))

    implicitWidth: 56
    implicitHeight: 56
    Accessible.role: Accessible.ProgressBar
    Accessible.name: text
    onShownChanged: requestPaint()
    onColorChanged: requestPaint()
    onPaint: {
        const pen = getContext("2d");
        pen.reset();
        pen.lineWidth = thickness;
        pen.lineCap = "round";
        for (const [part, style] of [[1, Theme.fill], [shown, color]]) {
            pen.beginPath();
            pen.arc(width / 2, height / 2, Math.max(0, Math.min(width, height) - thickness) / 2, -Math.PI / 2, (2 * part - 0.5) * Math.PI);
            pen.strokeStyle = style;
            pen.stroke();
        }
    }

    Label {
        anchors.centerIn: parent
        text: root.text
        size: Theme.fontSmall
        bold: true
    }
}
