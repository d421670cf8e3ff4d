import QtQuick
import Fenniq.Ui

// An agent in the earnings ranking, 56 high with no line: the rank, the avatar, the name over the amount, and a
// medal for the first three.
Item {
    id: root

    required property int index
    required property string name
    required property string avatar
    required property string earnings
    readonly property string medal: ["leaderboard_first.png", "leaderboard_two.png", "leaderboard_three.png"][index] ?? ""

    width: ListView.view.width
    height: 56

    Label {
        x: 15
        width: 24
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideNone
        fits: true
        size: 24
        text: root.index + 1
    }
    Avatar {
        id: face

        x: 15 + 24 + 8
        anchors.verticalCenter: parent.verticalCenter
        size: 38
        source: root.avatar
    }
    Label {
        x: face.x + face.width + 7
        y: face.y - 4
        width: Math.min(150, medalPicture.x - x)
        height: 25
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        color: Qt.rgba(1, 1, 1, 0.6)
        size: 12
        text: root.name
    }
    Label {
        x: face.x + face.width + 7
        y: face.y + face.height + 4 - height
        width: medalPicture.x - x
        height: 25
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        size: 14
        text: root.earnings
    }
    Picture {
        id: medalPicture

        objectName: "medal"
        x: parent.width - 16 - width
        anchors.verticalCenter: parent.verticalCenter
        width: 70
        height: 20
        visible: root.medal !== ""
        placeholder: root.medal
        fillMode: Picture.Fit
    }
}
