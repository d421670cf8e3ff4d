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
    height: cards.height + (dots.visible ? Theme.margin : 0)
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
        height: 140
        orientation: ListView.Horizontal
        spacing: Theme.gap
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: Theme.normal
        model: root.tasks

        delegate: QVX_BannerCollectionCell {
        }
    }
    PageDots {
        id: dots

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        count: cards.count
        currentIndex: cards.currentIndex
    }
    MouseArea {
        anchors.top: cards.bottom
        width: parent.width
        height: 2 * Theme.margin
        enabled: dots.visible
        onClicked: mouse => mouse.x < width / 2 ? cards.decrementCurrentIndex() : cards.incrementCurrentIndex()
    }
}
