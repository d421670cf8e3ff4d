import QtQuick
import Fenniq.Player
import Fenniq.Ui

// The slider between the time played and the whole length. Only a bar that can be seen follows the
// position: a feed's other cells hold theirs hidden, and they would otherwise move with every frame.
Item {
    id: root

    required property QVX_PlayerView player

    Label {
        id: played

        objectName: "playedTime"
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 38
        elide: Text.ElideNone
        text: root.visible ? root.player.playedText : ""
        size: Theme.fontSmall
        opacity: 0.85
    }
    Label {
        id: length

        objectName: "durationTime"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 38
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignRight
        text: root.player.durationText
        size: Theme.fontSmall
        opacity: 0.85
    }

    MouseArea {
        id: slider

        objectName: "playerSlider"
        anchors.left: played.right
        anchors.right: length.left
        anchors.margins: Theme.gapTiny
        height: parent.height
        preventStealing: true
        cursorShape: QtConstants.PointingHandCursor
        Accessible.role: Accessible.Slider
        Accessible.name: "播放进度"
        onPressed: mouse => root.player.scrubTo(mouse.x / width)
        onPositionChanged: mouse => root.player.scrubTo(mouse.x / width)
        onReleased: root.player.endScrub()
        onCanceled: root.player.endScrub()

        PlayerTrack {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            progress: root.visible ? root.player.progress : 0
            pressed: slider.pressed
        }
    }
}
