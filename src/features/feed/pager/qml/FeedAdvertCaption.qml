import QtQuick
import Fenniq.Ui

// The foot of an advert: its title, marked as one, and the call to action.
Column {
    id: root

    property string title

    signal clicked

    spacing: Theme.gap

    Row {
        spacing: Theme.gapSmall

        FeedPill {
            id: mark

            anchors.verticalCenter: parent.verticalCenter
            enabled: false
            text: "广告"
            borderColor: Theme.outline
            Accessible.role: Accessible.StaticText
        }
        Label {
            width: root.width - mark.width - parent.spacing
            maximumLineCount: 1
            text: root.title
            size: Theme.fontLarge
            bold: true
        }
    }
    Pressable {
        id: action

        objectName: "adClickButton"
        width: parent.width
        height: 40
        text: "立即查看 >>"
        onClicked: root.clicked()

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusSmall
            color: Theme.accentBlue
        }
        Label {
            anchors.centerIn: parent
            text: action.text
            size: Theme.fontLarge
        }
    }
}
