import QtQuick
import Fenniq.Ui

// One message, text or picture: the user's at the right, the peer's at the left.
Item {
    id: root

    required property bool mine
    required property bool sent
    required property bool isImage
    required property bool withHeader
    required property string avatar
    required property string time
    required property string message
    required property string imgUrl
    required property var imgData
    // The widest a message's text runs, and the height of its picture.
    readonly property real maxWidth: width - 142
    readonly property real pictureHeight: Math.round(maxWidth * 2 / 3)
    readonly property real padding: isImage ? Theme.gapTiny : Theme.gap
    // The height of the text, of none when a picture comes without one.
    readonly property real textHeight: words.text === "" ? 0 : words.contentHeight

    // With the picture's place in the window.
    signal pictureClicked(rect frame)

    // The x of something that wide, at that distance from the sender's edge.
    function fromEdge(distance: real, itemWidth: real): real {
        return mine ? width - distance - itemWidth : distance;
    }

    // The peer's bubbles are on the light grey of the system's palette.
    readonly property color peerGround: Qt.rgba(170 / 255, 170 / 255, 170 / 255)

    // The text's height and 46, and for a picture its height and 15 more.
    objectName: "chatRow"
    height: textHeight + 46 + (isImage ? pictureHeight + 15 : 0)

    Avatar {
        x: root.fromEdge(Theme.gap, width)
        y: Theme.gapSmall
        size: 36
        borderWidth: 1
        borderColor: Qt.rgba(243 / 255, 243 / 255, 243 / 255, 1)
        source: root.avatar
    }
    Label {
        x: root.fromEdge(58, width)
        y: Theme.gapTiny
        width: Math.min(implicitWidth, root.maxWidth)
        maximumLineCount: 1
        size: 11
        color: Theme.textMuted
        text: root.time
    }
    Rectangle {
        id: bubble

        objectName: root.mine ? "ownBubble" : "peerBubble"
        x: root.fromEdge(56, width)
        y: 24
        width: (root.isImage ? root.maxWidth : words.width) + 2 * root.padding
        height: content.height + 2 * content.y
        radius: 12
        color: root.mine ? Theme.ownBubble : root.peerGround

        // The sharp corner, which points at the sender.
        Rectangle {
            x: root.mine ? bubble.width - width : 0
            width: bubble.radius
            height: bubble.radius
            color: bubble.color
        }
        Column {
            id: content

            x: root.padding
            y: root.isImage ? root.padding : Theme.gapSmall

            Pressable {
                id: frame

                objectName: "chatPicture"
                visible: root.isImage
                width: root.maxWidth
                height: root.pictureHeight
                text: "图片"
                pressedOpacity: 0.85
                onClicked: root.pictureClicked(frame.mapToItem(null, Qt.rect(0, 0, frame.width, frame.height)))

                Picture {
                    anchors.fill: parent
                    withHeader: root.withHeader
                    source: root.imgUrl
                    image: root.imgData
                    placeholder: root.isImage ? "playCellBg.png" : ""
                    radius: 9
                }
            }
            Label {
                id: words

                visible: !root.isImage || text !== ""
                width: root.isImage ? root.maxWidth : Math.min(Math.ceil(implicitWidth), root.maxWidth)
                topPadding: root.isImage ? Theme.gapSmall : 0
                bottomPadding: root.isImage ? Theme.gapTiny : 0
                wrapMode: Text.Wrap
                elide: Text.ElideNone
                color: Theme.textOnBubble
                text: root.message
            }
        }
    }
    Spinner {
        objectName: "pending"
        x: bubble.x - width - Theme.gapSmall
        anchors.verticalCenter: bubble.verticalCenter
        visible: !root.sent
        size: 18
    }
}
