import QtQuick
import Fenniq.Ui

// A pill with a text and perhaps an icon.
Pressable {
    id: root

    enum Kind {
        Primary,
        Secondary,
        // Secondary but opaque, for a button that has only the dimmed page behind it.
        Floating,
        Outline,
        Gold,
        Plain
    }

    property int kind: Button.Primary
    // The small form, for rows and bars.
    property bool compact: false
    property string icon
    property int fontSize: compact ? 13 : 15
    property color textColor: kind === Button.Gold ? Theme.textOnGold : Theme.text
    property real padding: compact || kind === Button.Plain ? Theme.gap : Theme.gapLarge
    readonly property bool filled: kind === Button.Primary || kind === Button.Gold
    property bool bold: filled
    // The colour of an unfilled pill, and the two ends of a filled one's gradient.
    property color fillColor: kind === Button.Floating ? Theme.cardRaised : Theme.fill
    property color sweepFrom: kind === Button.Gold ? Theme.gold : Theme.accent
    property color sweepTo: kind === Button.Gold ? Theme.goldEnd : Theme.accentEnd
    // The line round an outlined pill.
    property color outlineColor: Theme.outline

    implicitWidth: label.implicitWidth + (icon ? glyph.width + row.spacing : 0) + 2 * padding
    implicitHeight: compact ? 30 : 46
    opacity: !enabled ? 0.45 : pressed ? 0.7 : 1

    Rectangle {
        anchors.fill: parent
        visible: root.kind !== Button.Plain
        radius: height / 2
        color: root.kind === Button.Outline ? "transparent" : root.fillColor
        border.width: root.kind === Button.Outline ? 1 : 0
        border.color: root.outlineColor
        gradient: root.filled ? sweep : null

        Sweep {
            id: sweep

            from: root.sweepFrom
            to: root.sweepTo
        }
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gapTiny

        Icon {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            visible: root.icon !== ""
            name: root.icon
            size: root.fontSize + 3
            color: root.textColor
        }
        Label {
            id: label

            width: Math.min(implicitWidth, root.width - Theme.gapSmall)
            text: root.text
            color: root.textColor
            size: root.fontSize
            bold: root.bold
        }
    }
}
