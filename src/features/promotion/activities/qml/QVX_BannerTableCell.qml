import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

// The activity's tasks as cards to swipe through, with dots that turn them too.
Item {
    id: root

    required property ListModelBase tasks
    property int firstShown: 0
    property bool loading: false

    function show(index: int) {
        cards.forceLayout();
        cards.positionViewAtIndex(index, ListView.Beginning);
        cards.currentIndex = index;
    }

    width: parent.width
    height: 200
    onFirstShownChanged: show(firstShown)
    Component.onCompleted: show(firstShown)

    Rectangle {
        anchors.fill: cards
        visible: cards.count === 0
        radius: Theme.radiusLarge
        color: Theme.card

        LoadingDots {
            anchors.centerIn: parent
            visible: root.loading
        }
        Label {
            anchors.centerIn: parent
            visible: !root.loading
            color: Theme.textMuted
            text: "暂无任务"
        }
    }
    ListView {
        id: cards

        objectName: "taskCards"
        width: parent.width
        height: 160
        orientation: ListView.Horizontal
        spacing: 0
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: Theme.normal
        model: root.tasks

        delegate: QVX_BannerCollectionCell {
        }
    }
    // In the 40 points under the cards, across all but their last 50.
    PageDots {
        id: dots

        objectName: "pageContro"
        x: (parent.width - 50 - width) / 2
        y: 160 + (40 - height) / 2
        count: cards.count
        currentIndex: cards.currentIndex
        color: Qt.rgba(58 / 255, 133 / 255, 208 / 255, 0.5)
        currentColor: Qt.rgba(58 / 255, 133 / 255, 208 / 255)
    }
    MouseArea {
        anchors.top: cards.bottom
        width: parent.width
        height: 40
        enabled: dots.visible
        onClicked: mouse => mouse.x < width / 2 ? cards.decrementCurrentIndex() : cards.incrementCurrentIndex()
    }
}
