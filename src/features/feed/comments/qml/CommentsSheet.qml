pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Feed

Sheet {
    id: root

    required property QVX_CommentsMController controller

    owner: controller
    color: "#0D161C"
    dim: "#66000000"
    // On its side, the screen has no height to spare for the video.
    contentHeight: width > height ? height : Math.round(0.7 * height) + titleBar.height

    Item {
        id: titleBar

        width: parent.width
        height: 50

        MouseArea {
            anchors.fill: parent
            onClicked: root.controller.close()
        }
        Label {
            id: heading

            anchors.verticalCenter: parent.verticalCenter
            size: 15
            bold: true
            text: root.controller.title
        }
        Label {
            anchors.left: heading.right
            anchors.right: closeButton.left
            anchors.baseline: heading.baseline
            size: 13
            opacity: 0.6
            text: root.controller.quotaText
        }
        CloseButton {
            id: closeButton

            anchors.right: parent.right
            anchors.rightMargin: Theme.gapSmall
            anchors.verticalCenter: heading.verticalCenter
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
        emptyText: "暂无评论，留下自己的印记吧"

        delegate: QVX_VideoComListCell {
            width: list.width
            onUserClicked: root.controller.goUserCenter(index)
        }
    }
    VideoCommentView {
        id: inputBar

        anchors.bottom: parent.bottom
        anchors.bottomMargin: Device.bottomInset
        width: parent.width
        enabled: !limit.visible
        onSendClicked: root.controller.postComment(text)

        Separator {
        }
    }
    QVX_CommentLimitView {
        id: limit

        anchors.bottom: parent.bottom
        width: parent.width
        visible: text !== ""
        text: root.controller.limitText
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
