pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// Three texts: at the left, in the middle and at the right.
Rectangle {
    id: root

    required property string first
    required property string second
    required property string third
    property color textColor: Theme.text

    height: 50
    color: "transparent"

    Repeater {
        model: [Text.AlignLeft, Text.AlignHCenter, Text.AlignRight]

        Label {
            required property int index
            required property int modelData

            x: Theme.gapLarge + index * width
            width: (root.width - 2 * Theme.gapLarge) / 3
            height: root.height
            horizontalAlignment: modelData
            verticalAlignment: Text.AlignVCenter
            text: [root.first, root.second, root.third][index]
            maximumLineCount: 1
            color: root.textColor
        }
    }

    Separator {
        anchors.bottom: parent.bottom
    }
}
