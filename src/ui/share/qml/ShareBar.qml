import QtQuick
import Fenniq.Ui

// The bar at the foot of the promotion pages: share tips, copy the link, save the poster. It does all three
// by itself, and lies along the bottom of its parent, 80 points high above the bottom inset.
//     ShareBar { id: shareBar; page: controller }
Item {
    id: root

    required property QVX_BaseViewController page
    property bool showsTips: true
    readonly property color tipColour: Qt.rgba(213 / 255, 105 / 255, 95 / 255, 1)
    readonly property color saveColour: Qt.rgba(53 / 255, 188 / 255, 203 / 255, 1)

    anchors.bottom: parent.bottom
    width: parent.width
    implicitHeight: 80 + Device.bottomInset

    Invitation {
        id: invitation

        page: root.page
    }
    Rectangle {
        objectName: "shareBar"
        width: parent.width
        height: 80
        color: Qt.rgba(51 / 255, 72 / 255, 93 / 255, 1)

        MouseArea {
            anchors.fill: parent
        }
        Button {
            y: 8
            width: parent.width
            height: 20
            visible: root.showsTips
            kind: Button.Plain
            fontSize: 14
            textColor: root.tipColour
            text: "高成功率分享小技巧 让你的消息不再未读 >"
            onClicked: invitation.showTips()
        }
        Pill {
            objectName: "copyShareLink"
            x: 44
            color: root.tipColour
            text: "复制链接分享"
            onClicked: invitation.copyShareLink()

            Label {
                anchors.centerIn: parent
                bold: true
                text: parent.text
            }
        }
        Pill {
            objectName: "saveSharePoster"
            x: parent.width - 44 - width
            color: root.saveColour
            text: "保存图片分享"
            onClicked: invitation.saveSharePoster()

            Label {
                y: 2
                width: parent.width
                height: 20
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: "保存图片分享"
            }
            Label {
                y: 17
                width: parent.width
                height: 17
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                size: 12
                text: "（成功率高）"
            }
        }
    }

    component Pill: Pressable {
        property alias color: fill.color

        y: 33
        width: 127
        height: 36

        Rectangle {
            id: fill

            anchors.fill: parent
            radius: 18
        }
    }
}
