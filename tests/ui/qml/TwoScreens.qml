import QtQuick
import Fenniq.Ui

Rectangle {
    id: root

    required property QVX_BaseViewController controller
    property string sent
    property int retries: 0

    signal pushBegan

    objectName: "twoScreens"
    color: Theme.background

    QVX_NavigationControllerTransition {
        anchors.fill: parent
        onPushBegan: root.pushBegan()

        QVX_LeftRootView {
            objectName: "screens"
            anchors.fill: parent

            Column {
                width: root.width
                height: root.height

                QVX_CommentInputView {
                    width: root.width
                    onSent: text => root.sent = text
                }
                QVX_SearcHotCell {
                    text: "山川"
                }
                NotDataTipsView {
                }
                QVX_ErrorView {
                    type: QVX_ErrorView.NoNetwork
                    form: QVX_ErrorView.Fixed
                    onClicked: ++root.retries
                }
            }
            Label {
                text: "第二屏"
            }
        }
    }
}
