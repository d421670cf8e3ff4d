import QtQuick
import Fenniq.Ui

// A video of the recommendations: its cover with round corners of 8, darkened over its lowest 40 points, the
// rank in the top corner, and the author and the duration along the foot.
CoverTile {
    id: root

    required property int index
    required property string cover
    required property string title
    required property string durationText
    required property string nick
    required property string avatar
    // The name of a picture for the top left corner, such as a rank.
    property string badge

    objectName: "videoTile"
    text: title
    source: cover
    radius: 8
    shadeHeight: 0

    Rectangle {
        y: root.height - height
        width: root.width
        height: 40
        radius: root.radius

        gradient: Gradient {
            GradientStop {
                position: 0
                color: "transparent"
            }
            GradientStop {
                position: 1
                color: Qt.rgba(0, 0, 0, 0.8)
            }
        }
    }
    Icon {
        objectName: "rank"
        x: Theme.gapTiny
        y: Theme.gapTiny
        visible: root.badge !== ""
        name: root.badge
    }
    Item {
        id: foot

        x: Theme.gapSmall
        y: root.height - height - 7
        width: root.width - 2 * x
        height: 22

        Avatar {
            size: foot.height
            source: root.avatar
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            x: foot.height + 5
            width: duration.x - x - Theme.gapTiny
            size: 11
            text: root.nick
        }
        Row {
            id: duration

            anchors.verticalCenter: parent.verticalCenter
            x: foot.width - width
            spacing: 2

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "bofang.png"
                size: 14
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.fontTiny
                text: root.durationText
            }
        }
    }
}
