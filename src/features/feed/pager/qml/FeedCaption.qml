pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Feed
import Fenniq.Ui

// The texts at the foot of a video: the configured links, the author, the price, the title and its tags.
Column {
    id: root

    required property feedCard card
    required property FeedActions actions
    property bool showsLinks: true
    readonly property int item: card.index
    property bool expanded: false

    spacing: 5
    onItemChanged: expanded = false

    Repeater {
        model: root.showsLinks ? root.actions.advertLinks : []

        FeedPill {
            required property var modelData

            objectName: "adButton" + modelData.index
            height: 30
            maximumWidth: root.width
            icon: "iocn_lianjie.png"
            iconSize: 20
            source: modelData.cover
            text: modelData.title
            onClicked: root.actions.openAdvertLink(modelData.index)
        }
    }

    Label {
        objectName: "nameLable"
        width: parent.width
        topPadding: 3
        maximumLineCount: 1
        text: root.card.name
        size: Theme.fontLarge
        bold: true
    }
    FeedPill {
        objectName: "coinLable"
        height: 20
        visible: text !== ""
        enabled: false
        icon: "hoom_iocn_gold.png"
        text: root.card.priceText
        borderColor: "#FFB528"
        Accessible.role: Accessible.StaticText
    }
    Label {
        id: title

        objectName: "introLable"
        width: parent.width
        visible: text !== ""
        wrapMode: Text.Wrap
        maximumLineCount: root.expanded ? 20 : 2
        text: root.card.title
    }

    Item {
        readonly property real rowHeight: 24

        width: parent.width
        height: root.expanded ? Math.max(tags.height, rowHeight) : rowHeight
        visible: root.card.tags.length > 0 || expander.needed

        Flow {
            id: tags

            width: parent.width - expander.width - spacing
            spacing: 6

            Repeater {
                model: root.card.tags

                FeedPill {
                    required property int index
                    required property string modelData

                    objectName: "tag" + modelData
                    // Rows after the first keep their place, so that the flow knows its whole height.
                    scale: enabled ? 1 : 0
                    enabled: root.expanded || y === 0
                    maximumWidth: tags.width
                    icon: "iocn_biaoqian.png"
                    text: modelData
                    onClicked: root.actions.openTag(index)
                }
            }
        }
        FeedPill {
            id: expander

            readonly property bool needed: root.expanded || title.truncated || tags.height > parent.rowHeight

            objectName: "sqbtn"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: needed
            text: root.expanded ? "收起" : "展开"
            onClicked: root.expanded = !root.expanded
        }
    }
}
