import QtQuick
import Fenniq.Featured
import Fenniq.Ui

// A user that the search found, with the numbers of their fans and follows.
Pressable {
    id: root

    required property int index
    required property string avatar
    required property string nick
    required property string idText
    required property string fansText
    required property string flowText

    objectName: "userRow"
    height: 95
    text: nick

    Avatar {
        id: portrait

        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        size: 60
        source: root.avatar
    }
    Column {
        id: lines

        anchors.left: portrait.right
        anchors.leftMargin: Theme.gap
        anchors.right: arrow.left
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        Label {
            width: lines.width
            maximumLineCount: 1
            size: Theme.fontLarge
            bold: true
            text: root.nick
        }
        Label {
            width: lines.width
            maximumLineCount: 1
            color: Theme.textMuted
            size: Theme.fontSmall
            text: root.idText
        }
        Row {
            spacing: Theme.margin

            Counter {
                icon: "iconFans.png"
                text: root.fansText
                Accessible.name: "粉丝 " + text
            }
            Counter {
                icon: "iconVs.png"
                text: root.flowText
                Accessible.name: "关注 " + text
            }
        }
    }
    Icon {
        id: arrow

        x: root.width - width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        name: "arrowRight"
        color: Theme.textMuted
    }
    Separator {
        anchors.bottom: parent.bottom
        x: lines.x
        width: root.width - x - Theme.margin
    }

    component Counter: IconLabel {
        color: Theme.textSecondary
        size: Theme.fontSmall
    }
}
