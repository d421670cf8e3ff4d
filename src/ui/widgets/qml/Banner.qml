pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// A carousel of pictures without an end, with dots.
//     Banner { width: parent.width; sources: controller.bannerCovers; onClicked: index => controller.openBanner(index) }
Item {
    id: root

    // Picture addresses. With none, the placeholder takes taps as picture 0.
    property var sources: []
    // Seconds between turns; with 0 or less it turns only by hand.
    property real interval: 3
    property string placeholder: "bannerPlaceholder"
    property int fillMode: Picture.Crop
    property real radius: Theme.radius
    // Behind the pictures, where none covers it.
    property alias color: backdrop.color
    // Between each picture and the left and right edges.
    property real margin: Theme.gap
    readonly property alias dots: pageDots
    readonly property alias currentIndex: view.currentIndex

    signal clicked(int index)

    objectName: "banner"
    implicitHeight: Math.round((width - 2 * margin) * 0.4)
    clip: true

    Rectangle {
        id: backdrop

        anchors.fill: parent
        color: "transparent"
    }
    PathView {
        id: view

        anchors.fill: parent
        model: Math.max(1, root.sources.length)
        interactive: count > 1
        pathItemCount: 2
        cacheItemCount: 2
        snapMode: PathView.SnapOneItem
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightMoveDuration: 400

        path: Path {
            startX: -view.width / 2
            startY: view.height / 2

            PathLine {
                relativeX: 2 * view.width
                relativeY: 0
            }
        }
        delegate: Pressable {
            id: slide

            required property int index

            width: view.width
            height: view.height
            text: "广告"
            pressedOpacity: 0.85
            onClicked: root.clicked(index)

            Picture {
                x: root.margin
                width: slide.width - 2 * x
                height: slide.height
                source: root.sources[slide.index] ?? ""
                placeholder: root.placeholder
                fillMode: root.fillMode
                radius: root.radius
            }
        }
    }
    PageDots {
        id: pageDots

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        count: view.count
        currentIndex: view.currentIndex
    }
    Timer {
        running: root.visible && root.interval > 0 && view.count > 1 && !view.dragging
        repeat: true
        interval: Math.max(1, Math.min(root.interval, 3600)) * 1000
        onTriggered: view.incrementCurrentIndex()
    }
}
