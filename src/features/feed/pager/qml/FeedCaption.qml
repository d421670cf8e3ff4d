pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Feed
import Fenniq.Ui

// The texts at the foot of a video, from the bottom up: the title with its tags in a box 66 points high, the
// price on it, the author 5 points above and the configured links 5 points apart above that. Its bottom is 5
// points above the share item's, and the expand button stands there whatever the title does.
Item {
    id: root

    enum Intro {
        // Cut to what fits in its box.
        AsFilled,
        Expanded,
        // Two lines, its bottom level with the share item's.
        Collapsed
    }

    required property feedCard card
    required property FeedActions actions
    property bool showsLinks: true
    readonly property int item: card.index
    property int intro: FeedCaption.AsFilled
    readonly property real introHeight: 66
    // The title's line and the 5 points between two lines.
    readonly property real lineHeight: Math.ceil(metrics.height) + 5
    // The whole intro, as a text view measures it: 8 points above and below its lines.
    readonly property real fullIntroHeight: tags.implicitHeight - 5 + 16

    height: introHeight
    onItemChanged: intro = FeedCaption.AsFilled

    FontMetrics {
        id: metrics

        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontBody
    }

    // The first link 5 points above the author, the second 5 points above the first.
    Repeater {
        model: root.showsLinks && !root.card.isAdvert ? root.actions.advertLinks : []

        Pressable {
            id: link

            required property int index
            required property var modelData

            objectName: "adButton" + modelData.index
            y: name.y - (index + 1) * (height + 5)
            width: Window.width - 100
            height: 30
            text: modelData.title
            onClicked: root.actions.openAdvertLink(modelData.index)

            Icon {
                width: 24
                height: 24
                name: "iocn_lianjie.png"
                source: link.modelData.cover
            }
            Label {
                x: 30
                width: link.width - x
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: -1
                maximumLineCount: 1
                text: link.text
            }
        }
    }
    Label {
        id: name

        objectName: "nameLable"
        anchors.bottom: price.top
        anchors.bottomMargin: 5
        width: root.width
        height: 25
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        text: root.card.name
        size: Theme.fontLarge
        bold: true
    }
    FeedPill {
        id: price

        objectName: "coinLable"
        anchors.bottom: introBox.top
        height: visible ? 20 : 0
        visible: text !== "" && !root.card.isAdvert
        enabled: false
        icon: "hoom_iocn_gold.png"
        text: root.card.priceText
        borderColor: Qt.rgba(1, 181 / 255, 40 / 255)
        fill: "transparent"
        Accessible.role: Accessible.StaticText
    }

    Item {
        id: introBox

        // What it says, for those who can't see it.
        property string text: root.card.title

        objectName: "introLable"
        y: root.intro === FeedCaption.Expanded ? root.height - 17 - height : root.intro === FeedCaption.Collapsed ? 5 : 0
        width: root.width
        height: root.intro === FeedCaption.Expanded ? Math.max(root.fullIntroHeight, root.introHeight) : root.introHeight
        visible: !root.card.isAdvert
        clip: true

        // The title and then its tags, with nothing between them, as one text.
        Flow {
            id: tags

            y: 8
            width: parent.width
            // Whole lines only: a third line would be cut by the box.
            height: root.intro === FeedCaption.Expanded ? implicitHeight : 2 * root.lineHeight - 5

            Label {
                id: title

                width: Math.min(Math.ceil(implicitWidth), tags.width)
                visible: text !== ""
                wrapMode: Text.Wrap
                maximumLineCount: root.intro === FeedCaption.Expanded ? 2000 : 2
                lineHeightMode: Text.FixedHeight
                lineHeight: root.lineHeight
                text: root.card.title
            }
            Repeater {
                model: root.card.tags

                Pressable {
                    id: tag

                    required property int index
                    required property string modelData

                    objectName: "tag" + modelData
                    width: Math.min(Math.ceil(mark.width + word.implicitWidth), tags.width)
                    height: root.lineHeight
                    // Those the box would cut are shrunk to nothing, keeping their place for the flow.
                    scale: enabled ? 1 : 0
                    enabled: y + height - 5 <= tags.height
                    text: modelData
                    onClicked: root.actions.openTag(index)

                    Icon {
                        id: mark

                        y: (root.lineHeight - 5 - height) / 2 + 2
                        name: "iocn_biaoqian.png"
                        size: 14
                    }
                    Label {
                        id: word

                        x: mark.width
                        width: tag.width - x
                        height: root.lineHeight - 5
                        verticalAlignment: Text.AlignVCenter
                        maximumLineCount: 1
                        font.weight: Font.Medium
                        text: tag.modelData
                    }
                }
            }
        }
    }

    Pressable {
        readonly property bool needed: root.intro === FeedCaption.Expanded || root.fullIntroHeight >= root.introHeight || title.truncated

        objectName: "sqbtn"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 36
        height: 18
        visible: needed && !root.card.isAdvert
        text: root.intro === FeedCaption.Expanded ? "收起" : "展开"
        onClicked: root.intro = root.intro === FeedCaption.Expanded ? FeedCaption.Collapsed : FeedCaption.Expanded

        Rectangle {
            anchors.fill: parent
            radius: 6
            color: Qt.rgba(1, 1, 1, 0.5)
        }
        Label {
            anchors.centerIn: parent
            size: Theme.fontSmall
            font.italic: true
            elide: Text.ElideNone
            text: parent.text
        }
    }
}
