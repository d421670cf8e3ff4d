import QtQuick
import QtQuick.Layouts
import Fenniq.Account
import Fenniq.Ui

// The share block under a table of invitations. It only reports taps; sharing is its owner's work.
Column {
    id: root

    enum Tag {
        ShareLink = 100,
        SharePicture,
        CodeCard
    }

    required property QVX_BaseViewController page
    // What the QR code holds; its place stays empty without it.
    property alias qrText: plate.text

    signal buttonClicked(int tag)

    component ShareButton: Pressable {
        id: button

        property color textColor

        width: parent ? (parent.width - 56) / 2 : 0
        height: 56

        Rectangle {
            anchors.fill: parent
            radius: 5
            color: "white"
        }
        Label {
            anchors.centerIn: parent
            size: 17
            color: button.textColor
            text: button.text
        }
    }

    width: parent ? parent.width : 0
    spacing: 0

    InviteCode {
        id: code

        page: root.page
    }

    // The card: the QR code 20 in and 9 down, 84 square, and the code to its right on rgb(254, 250, 238).
    Pressable {
        width: root.width
        height: 104
        text: "我的邀请码"
        onClicked: root.buttonClicked(QVX_InviteSectionFooter.CodeCard)

        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(254 / 255, 250 / 255, 238 / 255)
        }
        QrPlate {
            id: plate

            x: 20
            y: 9
            size: 84
        }
        Label {
            id: myInvite

            x: plate.x + plate.width + 22
            y: 25
            size: 16
            color: Qt.rgba(34 / 255, 34 / 255, 34 / 255)
            text: "我的邀请码"
        }
        Label {
            x: myInvite.x
            y: myInvite.y + myInvite.height + 15
            width: parent.width - x - 75
            size: 29
            color: Qt.rgba(215 / 255, 58 / 255, 45 / 255)
            text: code.text
        }
        Icon {
            anchors.right: parent.right
            anchors.rightMargin: 15
            y: plate.y + plate.height / 2 - height / 2
            width: 60
            height: 30
            name: "inviteIndicator"
        }
    }

    Item {
        width: 1
        height: 9 + 84 + 34 - 104
    }
    // Two white buttons of (W - 56) / 2 by 56 with corners of 5, 34 below the QR code.
    Item {
        width: root.width
        height: 56

        ShareButton {
            text: "复制链接分享"
            textColor: Qt.rgba(0, 123 / 255, 1)
            onClicked: root.buttonClicked(QVX_InviteSectionFooter.ShareLink)
        }
        ShareButton {
            objectName: "imageShareBtn"
            anchors.right: parent.right
            text: "保存图片分享"
            textColor: Qt.rgba(215 / 255, 58 / 255, 45 / 255)
            onClicked: root.buttonClicked(QVX_InviteSectionFooter.SharePicture)
        }
    }

    Item {
        width: 1
        height: 30
    }
    Icon {
        width: root.width
        height: 572
        name: "inviteRewardIntro"
    }
}
