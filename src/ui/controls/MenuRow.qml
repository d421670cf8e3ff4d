import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

// A row that leads somewhere: icon, text, current value and arrow. Stack them in a Card without padding.
Pressable {
    id: root

    property string icon
    property alias value: valueLabel.text
    property bool showsArrow: true
    property bool showsLine: true
    // Shown before the arrow: an avatar, a mark.
    default property alias trailing: slot.data

    width: parent ? parent.width : 0
    implicitHeight: 54

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: root.showsArrow ? Theme.gapSmall : Theme.margin
        spacing: Theme.gapTiny

        Icon {
            Layout.rightMargin: Theme.gapSmall
            visible: root.icon !== ""
            name: root.icon
            size: 22
        }
        Label {
            text: root.text
            size: 15
        }
        Label {
            id: valueLabel

            Layout.fillWidth: true
            horizontalAlignment: Text.AlignRight
            color: Theme.textMuted
            maximumLineCount: 1
        }
        Row {
            id: slot
        }
        Icon {
            visible: root.showsArrow
            name: "arrowRight"
            size: 22
            color: Theme.textMuted
        }
    }
    Separator {
        anchors.bottom: parent.bottom
        visible: root.showsLine
        inset: Theme.margin
    }
}
