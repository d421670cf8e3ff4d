import QtQuick
import QtQuick.Layouts
import Fenniq.Account
import Fenniq.Ui

// The row of a tag or of a user: its picture, name and count of videos over a wash of the picture's colours.
// Children go at its right end.
Pressable {
    id: root

    required property int index
    required property string title
    required property string cover
    required property string countText
    property bool isTag: false
    default property alias trailing: slot.data

    width: ListView.view.width
    height: 75
    pressedOpacity: 0.75
    text: title

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: 10
        anchors.bottomMargin: 0
        radius: Theme.radiusLarge
        color: Theme.card

        Picture {
            anchors.fill: parent
            source: root.cover
            radius: Theme.radiusLarge
            blur: 40
            opacity: 0.22
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            spacing: Theme.gap

            Avatar {
                size: 44
                radius: root.isTag ? Theme.radius : size / 2
                placeholder: "starHeaderPh"
                source: root.cover
            }

            Column {
                Layout.fillWidth: true
                spacing: 3

                TagTitle {
                    width: parent.width
                    iconSize: root.isTag ? 12 : 0
                    text: root.title
                }
                Label {
                    width: parent.width
                    maximumLineCount: 1
                    size: Theme.fontSmall
                    opacity: 0.6
                    text: root.countText
                }
            }

            Row {
                id: slot
            }
        }
    }
}
