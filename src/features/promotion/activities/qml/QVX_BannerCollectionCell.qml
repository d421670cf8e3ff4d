import QtQuick
import Fenniq.Ui

// One task of the activity, with its state and progress.
Rectangle {
    id: root

    required property string title
    required property string subtitle
    required property string progress
    required property real share
    required property bool underWay
    required property bool locked
    readonly property color tint: locked ? Qt.rgba(28 / 255, 40 / 255, 53 / 255) : underWay ? Qt.rgba(238 / 255, 192 / 255, 161 / 255) : Qt.rgba(53 / 255, 188 / 255, 203 / 255)

    width: ListView.view.width
    height: ListView.view.height
    radius: Theme.radiusLarge

    gradient: Sweep {
        from: Theme.cardRaised
        to: Theme.card
    }

    QVX_GoldenLabel {
        x: Theme.margin
        anchors.verticalCenter: badge.verticalCenter
        width: badge.x - x - Theme.gapSmall
        maximumLineCount: 1
        size: 20
        text: root.title
    }
    Rectangle {
        id: badge

        x: root.width - width - Theme.margin
        y: Theme.margin
        width: 62
        height: 24
        radius: height / 2
        objectName: "taskState"
        color: root.tint

        Label {
            anchors.centerIn: parent
            size: Theme.fontSmall
            text: root.locked ? "待解锁" : root.underWay ? "进行中" : "已完成"
        }
    }
    Label {
        x: Theme.margin
        y: 48
        width: root.width - 2 * Theme.margin
        wrapMode: Text.Wrap
        maximumLineCount: 2
        color: Theme.textSecondary
        size: 13
        text: root.subtitle
    }
    Label {
        x: Theme.margin
        y: bar.y - height - 6
        width: root.width - 2 * Theme.margin
        size: Theme.fontSmall
        text: root.progress
    }
    // Of the window's width, taken in whole points, less 112, whatever the card's: so much the whole task
    // fills.
    ProgressBar {
        id: bar

        objectName: "taskProgress"
        x: Theme.margin
        y: root.height - height - Theme.margin
        width: Math.floor(Window.width) - 112
        height: 8
        from: Theme.gold
        to: Theme.goldEnd
        value: root.share
    }
}
