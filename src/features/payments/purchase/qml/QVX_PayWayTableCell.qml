import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

// One way to pay.
Pressable {
    id: root

    required property int index
    required property string name
    required property string img
    required property string tip
    property bool selected

    text: name
    Accessible.selected: selected

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.gap

        Picture {
            Layout.preferredWidth: 38
            Layout.preferredHeight: 38
            source: root.img
            radius: Theme.radius
        }

        Column {
            Layout.fillWidth: true

            Label {
                width: parent.width
                text: root.name
                maximumLineCount: 1
                size: 15
            }

            Label {
                width: parent.width
                text: root.tip
                size: Theme.fontSmall
                color: Theme.textMuted
            }
        }

        Icon {
            name: root.selected ? "checkOn" : "checkOff"
            size: 22
            color: root.selected ? Theme.accent : Theme.textMuted
        }
    }
}
