import QtQuick
import Fenniq.Ui
import Fenniq.Feed

// The author's portrait, name, introduction and counters, over a wash of the portrait's colours, in the
// 200 points under the bar.
Item {
    id: root

    required property QVX_UserMCenterController controller

    implicitHeight: 200

    component Counter: Row {
        property alias word: wordLabel.text
        property alias figure: figureLabel.text

        Label {
            id: wordLabel

            anchors.baseline: figureLabel.baseline
            size: Theme.fontSmall
            color: Qt.rgba(1, 1, 1, 0.6)
        }
        Label {
            id: figureLabel

            size: Theme.fontLarge
        }
    }

    // Only the lower corners are round: the upper ones lie under the bar.
    Item {
        objectName: "bbg"
        anchors.fill: parent
        clip: true

        Rectangle {
            width: parent.width
            height: parent.height + radius
            y: -radius
            radius: 22
            color: Theme.panel

            Picture {
                anchors.fill: parent
                source: root.controller.header.avatar
                radius: 22
                blur: 60
                opacity: 0.28
            }
        }
    }
    Avatar {
        id: portrait

        x: Theme.margin
        y: Theme.margin
        size: 64
        borderWidth: 2
        borderColor: "#E6E6E6"
        source: root.controller.header.avatar
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: portrait.verticalCenter
        spacing: Theme.gapSmall

        Button {
            objectName: "followAuthor"
            width: 104
            height: 38
            kind: root.controller.header.following ? Button.Secondary : Button.Primary
            fontSize: Theme.fontBody
            text: root.controller.followTitle
            onClicked: root.controller.toggleFollow()
        }
        Button {
            height: 38
            padding: Theme.margin
            kind: Button.Secondary
            fontSize: Theme.fontBody
            icon: "privateChat"
            text: "私信"
            onClicked: root.controller.liaotian()
        }
    }
    Column {
        id: details

        x: Theme.margin
        y: portrait.y + portrait.height + Theme.gapTiny
        width: root.width - 2 * x
        spacing: 2

        Row {
            height: 30
            spacing: Theme.gapTiny

            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, details.width - 96)
                maximumLineCount: 1
                size: 20
                bold: true
                text: root.controller.header.nick
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.controller.header.genderIcon
                size: 24
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.controller.header.levelIcon
                size: 20
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                color: Qt.rgba(1, 1, 1, 0.2)
                text: root.controller.header.levelText
            }
        }
        Label {
            width: parent.width
            height: 40
            wrapMode: Text.Wrap
            maximumLineCount: 2
            size: 13
            color: Theme.textSecondary
            // A blank holds the line open, so that the page does not jump when the text arrives.
            text: root.controller.header.intro || " "
        }
        Row {
            spacing: Theme.gapLarge

            Counter {
                word: "获赞 "
                figure: root.controller.header.likeText
            }
            Counter {
                word: "关注 "
                figure: root.controller.header.flowText
            }
            Counter {
                word: "粉丝 "
                figure: root.controller.header.fansText
            }
        }
    }
}
