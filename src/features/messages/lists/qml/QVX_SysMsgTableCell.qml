import QtQuick
import Fenniq.Ui

// A notice on a card 8 in from each edge: its subject, and under it one text of its time and its body. The
// row is as tall as that text, with the time said as a while ago, set 84 narrower than the window, and 80
// more; the card's text is in the middle of what the card leaves it.
Item {
    id: root

    required property string subject
    required property string time
    required property string relativeTime
    required property string body

    width: ListView.view.width
    height: Math.ceil(Math.max(measure.height + 80, description.y + description.implicitHeight + 12 + 16))

    Label {
        id: measure

        visible: false
        width: root.width - 84
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        text: root.relativeTime + "\n" + root.body
    }
    Rectangle {
        id: card

        objectName: "noticeCard"
        x: 8
        y: 8
        width: root.width - 16
        height: root.height - 16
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

            objectName: "noticeText"
            x: 15
            y: title.y + Math.max(22, title.height) + 8
            width: parent.width - 30
            height: parent.height - y - 12
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            color: Qt.rgba(1, 1, 1, 0.6)
            font.weight: Font.Medium
            text: root.time + "\n " + root.body
        }
    }
}
