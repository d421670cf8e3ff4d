pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Feed

// The lower seven tenths of the screen, with the title bar over the lowest 50 points of the clear part above.
Sheet {
    id: root

    required property QVX_CommentsMController controller
    readonly property color sheetColor: Qt.rgba(13 / 255, 22 / 255, 28 / 255)
    readonly property color vipColor: Qt.rgba(213 / 255, 105 / 255, 95 / 255)
    readonly property real titleHeight: 50
    // The input bar's own height, with the room below it on a screen whose status bar is taller.
    readonly property real inputHeight: Device.bottomInset > 0 ? 83 : 49

    owner: controller
    color: sheetColor
    radius: 15
    headerHeight: 0
    dim: Qt.rgba(0, 0, 0, 0.4)
    // Presented over the video, it comes up from below with its dim and goes back down; handing the user on
    // to their page, it goes at once.
    slidesUp: true
    dimFades: false
    leavesAtOnce: controller.leavesAtOnce
    // On its side, the screen has no height to spare for the video.
    contentHeight: width > height ? height : height - 0.3 * height + titleHeight

    Item {
        id: titleBar

        width: parent.width
        height: root.titleHeight

        MouseArea {
            anchors.fill: parent
            onClicked: root.controller.close()
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter

            Label {
                id: heading

                objectName: "titleLab"
                size: root.controller.counted ? 15 : Theme.fontLarge
                font.weight: root.controller.counted ? Font.DemiBold : Font.Normal
                elide: Text.ElideNone
                text: root.controller.title
            }
            Label {
                anchors.baseline: heading.baseline
                width: Math.min(implicitWidth, closeButton.x - heading.width)
                size: 13
                font.weight: Font.Medium
                color: Qt.rgba(1, 1, 1, 0.6)
                text: root.controller.quotaText
            }
        }
        CloseButton {
            id: closeButton

            x: parent.width - 10 - width
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            onClicked: root.controller.close()
        }
    }
    PagedListView {
        id: list

        objectName: "comments"
        anchors.top: titleBar.bottom
        anchors.bottom: inputBar.top
        width: parent.width
        model: root.controller.models
        // The list's own empty view stands 70 points down.
        emptyText: ""

        delegate: QVX_VideoComListCell {
            width: list.width
            onUserClicked: root.controller.goUserCenter(index)
        }
    }
    NoDataView {
        x: Math.round(list.width / 2 - 110)
        y: list.y + 70
        large: true
        list: root.controller.models
        text: "暂无评论，留下自己的印记吧"
    }
    VideoCommentView {
        id: inputBar

        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.inputHeight - height
        width: parent.width
        height: 49
        enabled: !limit.visible
        onSendClicked: root.controller.postComment(text)
    }
    // Taller than the input bar's room, it lies over it.
    QVX_CommentLimitView {
        id: limit

        anchors.bottom: parent.bottom
        width: parent.width
        height: Device.bottomInset + 98
        visible: text !== ""
        text: root.controller.limitText
        buttonColor: root.vipColor
        onCancelled: root.controller.hideLimit()
        onVipClicked: root.controller.goVIP()
    }
    Connections {
        function onPosted(text) {
            // What the user has typed since is theirs to keep.
            if (inputBar.text === text)
                inputBar.text = "";
            list.positionViewAtBeginning();
        }

        target: root.controller
    }
}
