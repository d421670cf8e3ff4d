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

    width: parent ? parent.width : 0
    spacing: Theme.gapLarge

    InviteCode {
        id: code

        page: root.page
    }

    Pressable {
        width: root.width
        height: 104
        text: "我的邀请码"
        onClicked: root.buttonClicked(QVX_InviteSectionFooter.CodeCard)

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: Theme.card
        }

        RowLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: Theme.margin

            QrPlate {
                id: plate

                size: 84
            }

            Column {
                Layout.fillWidth: true

                Label {
                    color: Theme.textSecondary
                    text: "我的邀请码"
                }

                Label {
                    width: parent.width
                    size: 29
                    bold: true
                    color: Theme.gold
                    text: code.text
                }
            }

            Icon {
                name: "inviteIndicator"
            }
        }
    }

    Row {
        spacing: Theme.gap

        Button {
            width: (root.width - Theme.gap) / 2
            text: "复制链接分享"
            onClicked: root.buttonClicked(QVX_InviteSectionFooter.ShareLink)
        }

        Button {
            width: (root.width - Theme.gap) / 2
            kind: Button.Gold
            text: "保存图片分享"
            onClicked: root.buttonClicked(QVX_InviteSectionFooter.SharePicture)
        }
    }

    Icon {
        width: root.width
        name: "inviteRewardIntro"
    }
}
