import QtQuick
import Fenniq.Ui

Page {
    id: root

    required property QVX_BaseViewController controller
    property var covers: []
    property int tappedBanner: -1

    objectName: "widgets"
    owner: controller

    Column {
        width: parent.width
        spacing: Theme.gap

        QVX_ScrollLabelView {
            width: parent.width
            texts: ["第一条通知", "第二条通知"]
        }
        Banner {
            width: parent.width
            sources: root.covers
            interval: 0
            onClicked: index => root.tappedBanner = index
        }
        PageItemView {
            titles: ["作品 18", "喜欢", "口味"]
            config.lineImage: "pageLineBg"
            config.lineSize: Qt.size(33, 6)
            config.lineViewLocation: QtConstants.AlignLeft
            onItemClicked: index => currentIndex = index
        }
        Row {
            x: Theme.margin
            spacing: Theme.gap

            CountDownButton {
                objectName: "countdown"
                onClicked: start()
            }
            QVX_GoldenLabel {
                size: Theme.fontHeadline
                text: "邀请好友"
            }
            QVX_RingView {
                value: 0.65
            }
            Avatar {
                borderWidth: 2
            }
        }
        Picture {
            objectName: "picture"
            x: Theme.margin
            width: 100
            height: 100
            placeholder: "starHeaderPh"
            radius: 20
        }
        Picture {
            objectName: "laterPicture"
            x: Theme.margin
            width: 100
            height: 100
            visible: false
            placeholder: "starHeaderPh"
            radius: 20
        }
    }
    ShareBar {
        page: root.controller
    }
}
