pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

// One plan. The selected card turns gold and unfolds its benefits.
Pressable {
    id: root

    required property int index
    required property string title
    required property string duration
    required property string price
    required property string listPrice
    required property var features
    property bool selected
    readonly property color ink: Theme.text

    height: selected ? 250 : 100
    text: title
    pressedOpacity: 0.85
    clip: true
    Accessible.selected: selected

    Behavior on height  {
        NumberAnimation {
            duration: Theme.normal
            easing.type: Easing.OutCubic
        }
    }

    // The benefits, under the face, in rows of four 70 points high; their lower corners are rounded.
    Rectangle {
        x: 15
        y: 85 - radius
        width: root.width - 30
        height: 160 + radius
        radius: 6
        visible: root.selected
        color: "#33375D"

        GridView {
            id: benefits

            y: parent.radius
            width: parent.width
            height: 160
            topMargin: 20
            cellWidth: width / 4
            cellHeight: 70
            clip: true
            interactive: contentHeight > height - topMargin
            model: root.selected ? root.features : []

            delegate: Item {
                id: benefit

                required property var modelData

                width: benefits.cellWidth
                height: benefits.cellHeight

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: benefit.modelData.icon
                    size: 32
                }

                Label {
                    y: 42
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: benefit.modelData.caption
                    maximumLineCount: 1
                    color: "#FBEEC4"
                    size: 12
                }
            }
        }
    }

    Rectangle {
        id: face

        x: 15
        width: parent.width - 30
        height: 85
        radius: Theme.radiusLarge

        // The chosen card in the palette's gradient, the others on its panel.
        color: Theme.card
        gradient: root.selected ? chosen : null

        Sweep {
            id: chosen

            from: Theme.gradientStart
            to: Theme.gradientEnd
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            spacing: Theme.gapSmall

            Icon {
                Layout.rightMargin: Theme.gapTiny
                name: "vipCrown"
                size: 32
                color: root.ink
            }

            Column {
                Layout.fillWidth: true

                Label {
                    width: parent.width
                    text: root.title
                    maximumLineCount: 1
                    color: root.ink
                    size: 17
                    bold: true
                }

                Label {
                    width: parent.width
                    text: root.duration
                    maximumLineCount: 1
                    // A lifetime plan's period in full white, the others at half.
                    color: root.duration === "永久有效" ? root.ink : Qt.alpha(root.ink, 0.5)
                    size: Theme.fontSmall
                }
            }

            Label {
                Layout.topMargin: Theme.gapSmall
                Layout.maximumWidth: 60
                text: root.listPrice
                color: Qt.alpha(root.ink, 0.5)
                size: 14
                font.strikeout: true
            }

            Label {
                Layout.maximumWidth: 110
                text: "¥" + root.price
                color: root.ink
                size: 26
                bold: true
            }
        }
    }
}
