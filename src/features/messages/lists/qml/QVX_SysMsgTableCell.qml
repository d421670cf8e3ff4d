import QtQuick
import Fenniq.Ui

// A notice, on a card as tall as its text: its subject, and under it one text of its time and its body.
Item {
    id: root

    required property string subject
    required property string time
    required property string body

    width: ListView.view.width
    height: card.height + 16

    Rectangle {
        id: card

        objectName: "noticeCard"
        x: 8
        y: 8
        width: root.width - 16
        height: description.y + description.height + 12
        radius: 15
        color: Qt.rgba(51 / 255, 72 / 255, 93 / 255)

        Label {
            id: title

            y: 8
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            size: 16
            font.weight: Font.Medium
            text: root.subject
        }
        Label {
            id: description

            x: 15
            y: title.y + Math.max(22, title.height) + 8
            width: parent.width - 30
            wrapMode: Text.Wrap
            color: Qt.rgba(1, 1, 1, 0.6)
            font.weight: Font.Medium
            text: root.time + "\n " + root.body
        }
    }
}
