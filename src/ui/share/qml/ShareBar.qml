import QtQuick
import Fenniq.Ui

// The bar at the foot of the promotion pages: share tips, copy the link, save the poster. It does all three
// by itself, and lies along the bottom of its parent.
//     ShareBar { id: shareBar; page: controller }
Rectangle {
    id: root

    required property QVX_BaseViewController page
    property bool showsTips: true

    anchors.bottom: parent.bottom
    width: parent.width
    implicitHeight: buttons.y + buttons.height + Theme.margin
    color: Theme.panel

    Invitation {
        id: invitation

        page: root.page
    }
    MouseArea {
        anchors.fill: parent
    }
    Separator {
    }
    Button {
        width: parent.width
        height: 40
        visible: root.showsTips
        kind: Button.Plain
        fontSize: 13
        textColor: Theme.gold
        text: "高成功率分享小技巧 让你的消息不再未读 >"
        onClicked: invitation.showTips()
    }
    Row {
        id: buttons

        x: Theme.margin
        y: root.showsTips ? 40 : Theme.gap
        spacing: Theme.gap

        Button {
            id: copyButton

            width: (root.width - buttons.spacing) / 2 - buttons.x
            text: "复制链接分享"
            onClicked: invitation.copyShareLink()
        }
        Button {
            width: copyButton.width
            kind: Button.Gold
            Accessible.name: "保存图片分享"
            onClicked: invitation.saveSharePoster()

            Column {
                anchors.centerIn: parent
                spacing: -3

                Label {
                    color: Theme.textOnGold
                    size: 15
                    bold: true
                    text: "保存图片分享"
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: Theme.textOnGold
                    size: Theme.fontTiny
                    text: "（成功率高）"
                }
            }
        }
    }
}
