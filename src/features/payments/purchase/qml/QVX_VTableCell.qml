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
    readonly property color ink: selected ? Theme.textOnGold : Theme.text

    height: face.height + (selected && features.length > 0 ? benefits.height : 0)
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

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.card
    }

    Rectangle {
        id: face

        width: parent.width
        height: 80
        radius: Theme.radiusLarge

        gradient: Sweep {
            from: root.selected ? "#FFE7B3" : Theme.cardRaised
            to: root.selected ? Theme.goldEnd : Theme.card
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
                color: root.selected ? Theme.textOnGold : Theme.gold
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
                    color: Qt.alpha(root.ink, 0.7)
                    size: Theme.fontSmall
                }
            }

            Label {
                Layout.topMargin: Theme.gapSmall
                Layout.maximumWidth: 60
                visible: root.listPrice !== root.price
                text: root.listPrice
                color: Qt.alpha(root.ink, 0.55)
                font.strikeout: true
            }

            Label {
                Layout.maximumWidth: 110
                text: "¥" + root.price
                color: root.selected ? Theme.textOnGold : Theme.gold
                size: 26
                bold: true
            }
        }
    }

    Grid {
        id: benefits

        y: face.height
        columns: 4
        topPadding: Theme.margin
        bottomPadding: Theme.gap
        rowSpacing: Theme.gap

        Repeater {
            model: root.selected ? root.features : []

            Column {
                id: benefit

                required property var modelData

                width: root.width / benefits.columns
                spacing: 6

                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: benefit.modelData.icon
                    size: 40
                }

                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: benefit.modelData.caption
                    maximumLineCount: 1
                    color: "#FBEEC4"
                    size: Theme.fontSmall
                }
            }
        }
    }
}
