pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Feed
import Fenniq.Ui

// One feed of a pager, an item to a screen. Three cells take turns, so a swipe creates nothing.
PageTurner {
    id: root

    required property FeedPager pager
    property VideoFeed feed: pager.feed
    // How much of the view lies under the tab bar: pictures run on there, texts and buttons keep clear.
    property real bottomInset: 0
    // What an empty feed says, and the title of its button if it has one.
    property string emptyText
    property string emptyAction

    // How far up from the bottom of the screen a drag holds still: higher where the status bar is.
    readonly property real bottomBand: 95 + (Theme.statusBarHeight > 20 ? 34 : 0)

    signal emptyActionClicked

    index: feed.currentIndex
    count: feed.count
    clip: moving
    // A drag that begins in the band moves nothing, and is no tap on the video; the band's own controls still
    // take it. It holds still until the next press, as its end comes after the release.
    onPressed: mouse => holdsStill = pager.bottomBandHoldsStill && mapToItem(null, mouse.x, mouse.y).y > Window.height - bottomBand
    onDragEnded: translation => {
        if (!holdsStill)
            pager.handleFeedDrag(translation);
    }
    // One turn for each push of a wheel or touchpad, however many events it brings.
    onWheel: wheel => {
        if (!wheelRest.running && Math.abs(wheel.angleDelta.y) > Math.abs(wheel.angleDelta.x))
            pager.turn(wheel.angleDelta.y < 0 ? 1 : -1);
        wheelRest.restart();
    }

    Timer {
        id: wheelRest

        interval: 150
    }

    Repeater {
        model: root.count > 0 ? 3 : 0

        QVX_HomeCollectionViewCell {
            required property int index

            y: Math.round((card.index - root.position) * height)
            width: root.width
            height: root.height
            visible: card.index >= 0 && Math.abs(card.index - root.position) < 1 || current
            bottomInset: root.bottomInset
            pager: root.pager
            card: root.feed.cells[index]
            current: root.pager.feed === root.feed && card.index === root.index
        }
    }

    LoadingDots {
        objectName: "feedLoading"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.count > 0 ? (root.count - root.position) * root.height - root.bottomInset + Theme.margin : root.height / 2
        visible: root.feed.loading && (root.count === 0 || root.position > root.count - 1)
    }

    FeedEmptyView {
        visible: root.feed.barren
        text: root.emptyText
        buttonText: root.emptyAction
        onClicked: root.emptyActionClicked()
    }
}
