pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Creator

// The four pages of advice for creators.
CaptionedCard {
    id: root

    required property QVX_AuthorCenterController controller
    readonly property real tileWidth: (width - 2 * padding - Theme.gapSmall) / 2

    caption: "创作学院"

    Grid {
        columns: 2
        spacing: Theme.gapSmall

        Tool {
            tip: QVX_AuthorCenterController.Editing
            picture: "creator_iocn_clipSkill.png"
            text: "剪辑技巧"
        }
        Tool {
            tip: QVX_AuthorCenterController.Tools
            picture: "creator_iocn_cliptool.png"
            text: "剪辑工具"
        }
        Course {
            tip: QVX_AuthorCenterController.Earning
            picture: "banner1.png"
            text: "如何利用视频盈利"
        }
        Course {
            tip: QVX_AuthorCenterController.Quality
            picture: "banner2.png"
            text: "如何制作高质量视频"
        }
    }

    component Tile: Pressable {
        required property int tip
        required property string picture

        width: root.tileWidth
        height: 60
        onClicked: root.controller.skipPage(tip)
    }
    component Tool: Tile {
        id: tool

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.fill
        }
        Icon {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            name: tool.picture
        }
        Label {
            x: 58
            anchors.verticalCenter: parent.verticalCenter
            text: tool.text
        }
    }
    component Course: Tile {
        id: course

        Picture {
            anchors.fill: parent
            placeholder: course.picture
            radius: Theme.radius
        }
        Label {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            text: course.text
            bold: true
        }
    }
}
