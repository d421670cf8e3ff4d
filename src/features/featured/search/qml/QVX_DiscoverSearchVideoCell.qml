import QtQuick
import Fenniq.Ui

// A video that the search found: its cover with corners of 3, the title above the uploader's portrait and
// nickname along the foot, and the likes at the right. The cover darkens under the texts, which white alone
// would not keep readable on a light picture.
CoverTile {
    id: root

    required property int index
    required property string cover
    required property string title
    required property string likeText
    required property string nick
    required property string avatar

    objectName: "videoTile"
    text: title
    source: cover
    placeholder: "PH"
    radius: 3
    shadeHeight: 100

    Label {
        objectName: "titleLab"
        x: 7
        y: portrait.y - 7 - height
        width: root.width - 14
        wrapMode: Text.Wrap
        maximumLineCount: 2
        size: 13
        text: root.title
    }
    Avatar {
        id: portrait

        objectName: "avatarImage"
        x: 7
        y: root.height - 8 - height
        size: 30
        radius: 9.5
        source: root.avatar
    }
    Label {
        objectName: "nickNameLab"
        x: portrait.x + portrait.width + 4
        anchors.verticalCenter: portrait.verticalCenter
        width: heat.x - x - Theme.gapTiny
        maximumLineCount: 1
        size: 11
        text: root.nick
    }
    Icon {
        id: heat

        x: likes.x - 4 - width
        anchors.verticalCenter: portrait.verticalCenter
        name: "hotsearch.png"
        size: 30
    }
    Label {
        id: likes

        objectName: "zanCountLab"
        x: root.width - 7.5 - width
        anchors.verticalCenter: portrait.verticalCenter
        elide: Text.ElideNone
        text: root.likeText
    }
}
