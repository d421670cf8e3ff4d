pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// Three texts in equal columns between two insets: at the left, in the middle and at the right, or all centred.
// On a card, the row lies on a rounded band 8 points in from each side.
Rectangle {
    id: root

    required property string first
    required property string second
    required property string third
    property color textColor: Theme.text
    property real inset: Theme.gapLarge
    property bool centred: false
    property bool banded: false
    property bool separated: true

    height: 50
    color: "transparent"

    Rectangle {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 16
        height: 40
        radius: 20
        visible: root.banded
        color: Qt.rgba(51 / 255, 72 / 255, 93 / 255)
    }

    Repeater {
        model: root.centred ? [Text.AlignHCenter, Text.AlignHCenter, Text.AlignHCenter] : [Text.AlignLeft, Text.AlignHCenter, Text.AlignRight]

        Label {
            required property int index
            required property int modelData

            x: root.inset + index * width
            width: (root.width - 2 * root.inset) / 3
            height: root.height
            horizontalAlignment: modelData
            verticalAlignment: Text.AlignVCenter
            text: [root.first, root.second, root.third][index]
            maximumLineCount: 1
            size: 14
            color: root.textColor
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        visible: root.separated
        color: Qt.rgba(1, 1, 1, 0.18)
    }
}
