import QtQuick
import Fenniq.Ui

// Wrapped text that never leaves a lone character on its last line: it takes the room it needs from its sides,
// both for centred text, the right one otherwise. `sidePadding` is the room the layout keeps on each side.
Label {
    property real sidePadding: 0
    readonly property real slack: TextBalance.slack(text, font, width - 2 * sidePadding)
    readonly property bool centred: horizontalAlignment === Text.AlignHCenter

    wrapMode: Text.Wrap
    leftPadding: sidePadding + (centred ? slack / 2 : 0)
    rightPadding: sidePadding + (centred ? slack / 2 : slack)
}
