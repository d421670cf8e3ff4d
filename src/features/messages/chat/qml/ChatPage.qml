pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Messages
import Fenniq.Ui

Page {
    id: root

    required property HMW_BuyChatController controller
    // The size of the picture viewer's picture, which fills the window.
    readonly property size windowPixels: Qt.size(Window.width * Screen.devicePixelRatio, Window.height * Screen.devicePixelRatio)

    owner: controller
    title: controller.nickName
    bar.height: Theme.statusBarHeight + 36
    bar.titleSize: 16

    ListView {
        id: list

        anchors.fill: parent
        anchors.bottomMargin: inputArea.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.controller.rows

        delegate: ChatCell {
            required property int index

            width: list.width
            onPictureClicked: frame => root.controller.actiontap(index, frame, root.windowPixels)
        }
    }
    Rectangle {
        id: inputArea

        objectName: "chatInput"
        anchors.bottom: parent.bottom
        width: parent.width
        // Room below the bar on a screen whose status bar is taller.
        height: Theme.statusBarHeight > 20 ? 83 : 49
        color: Qt.rgba(1, 1, 1, 0.2)

        VideoCommentView {
            id: input

            width: parent.width
            height: 49
            showsAddButton: true
            placeholder: root.controller.placeholder
            text: root.controller.draft
            onEdited: root.controller.draft = text
            onSendClicked: root.controller.sendText()
            onAddClicked: root.controller.selectPic()
        }
    }
    Connections {
        function onLastRowWanted() {
            list.forceLayout();
            list.positionViewAtEnd();
        }

        target: root.controller
    }
}
