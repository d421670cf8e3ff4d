import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

// An agent in the earnings ranking. The first three wear medals.
Item {
    id: root

    required property int index
    required property string name
    required property string avatar
    required property string earnings
    readonly property string medal: ["leaderboard_first.png", "leaderboard_two.png", "leaderboard_three.png"][index] ?? ""

    width: ListView.view.width
    height: 60

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Label {
            Layout.minimumWidth: 24
            horizontalAlignment: Text.AlignHCenter
            color: root.medal ? Theme.gold : Theme.textMuted
            size: 20
            bold: true
            text: root.index + 1
        }
        Avatar {
            size: 40
            source: root.avatar
        }
        Column {
            Layout.fillWidth: true

            Label {
                width: parent.width
                maximumLineCount: 1
                color: Theme.textSecondary
                size: Theme.fontSmall
                text: root.name
            }
            Label {
                width: parent.width
                size: Theme.fontLarge
                bold: true
                text: root.earnings
            }
        }
        Icon {
            objectName: "medal"
            visible: root.medal !== ""
            name: root.medal
        }
    }
    Separator {
        anchors.bottom: parent.bottom
    }
}
