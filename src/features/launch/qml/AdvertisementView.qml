import QtQuick
import Fenniq.Ui
import Fenniq.Launch

Item {
    id: root

    required property QVX_AdvertiseController controller
    readonly property int phase: controller.phase

    // The fade is on this item, because a Pressable dims itself.
    Item {
        anchors.fill: parent
        visible: opacity > 0 && picture.status === Picture.Ready
        opacity: root.phase === QVX_AdvertiseController.Waiting ? 0 : 1

        Behavior on opacity  {
            NumberAnimation {
                duration: root.controller.fadeDuration
            }
        }

        Pressable {
            objectName: "advertisement"
            anchors.fill: parent
            enabled: root.phase !== QVX_AdvertiseController.Ended
            pressedOpacity: 0.9
            text: "广告"
            onClicked: root.controller.didClickAdView()

            Picture {
                id: picture

                anchors.fill: parent
                file: root.controller.file
                source: root.controller.address
            }
        }
    }

    // It stays enabled while it counts, so that an early tap on it does not reach the advertisement.
    Pressable {
        objectName: "skipAdvertisement"
        x: parent.width - 100
        y: 40
        width: 80
        height: 36
        visible: root.phase === QVX_AdvertiseController.Counting || root.phase === QVX_AdvertiseController.Skippable
        pressedOpacity: root.phase === QVX_AdvertiseController.Skippable ? 0.6 : 1
        text: "跳过广告"
        onClicked: root.controller.skipBtnClicked()

        Rectangle {
            anchors.fill: parent
            radius: 5
            color: Qt.rgba(0, 0, 0, 0.4)
        }
        Label {
            anchors.centerIn: parent
            text: root.controller.skipTitle
            size: Theme.fontSmall
        }
    }
}
