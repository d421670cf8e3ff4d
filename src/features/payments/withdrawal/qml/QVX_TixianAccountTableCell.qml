pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Fenniq.Ui
import Fenniq.Payments

// One withdrawal account: a card in the row's blue gradient, 10 points shorter than its row.
Pressable {
    id: root

    required property int index
    required property string title
    required property string icon
    required property var lines
    // The pick mark.
    property bool chosen: false
    required property int rowHeight

    signal deleteClicked

    height: rowHeight
    text: title
    pressedOpacity: 0.8
    Accessible.selected: chosen

    Rectangle {
        id: card

        objectName: "wayCard"
        x: 8
        y: 5
        width: root.width - 16
        height: root.height - 10
        radius: Theme.radiusLarge
        border.width: root.chosen ? 2 : 0
        border.color: "white"

        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0
                color: Qt.rgba(127 / 255, 191 / 255, 253 / 255)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(45 / 255, 134 / 255, 221 / 255)
            }
        }

        Column {
            id: details

            x: Theme.margin
            y: Theme.gap
            width: parent.width - 2 * x
            spacing: Theme.gapSmall

            RowLayout {
                width: parent.width
                spacing: Theme.gap

                Icon {
                    name: root.icon
                    size: 28
                }

                Label {
                    Layout.fillWidth: true
                    text: root.title
                    size: Theme.fontLarge
                    bold: true
                }

                Icon {
                    objectName: "wayTick"
                    name: root.chosen ? "checkOn" : "checkOff"
                    size: 22
                }
            }

            // One line each, shrunk to its width where it is long: a wallet address is read whole, and
            // wrapped it would run out of the card.
            Repeater {
                model: root.lines

                Label {
                    required property string modelData

                    objectName: "wayLine"
                    width: details.width - remove.width
                    fits: true
                    minimumPixelSize: 8
                    size: 13
                    color: "white"
                    text: modelData
                }
            }
        }

        IconButton {
            id: remove

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 5
            icon: "wayDelete"
            iconSize: 20
            color: "white"
            text: "删除"
            onClicked: root.deleteClicked()
        }
    }
}
