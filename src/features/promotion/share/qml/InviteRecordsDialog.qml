pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

// A card 25 points in from either side, centred on the window and 16/13 as high as wide, over a page that is
// dimmed at once. The card grows from a fifth of its size along the ease-in curve; card and dim go at once.
Popup {
    id: root

    required property QVX_InviteRecsAlert controller

    readonly property real cardWidth: width - 50
    readonly property color titleColour: Qt.rgba(53 / 255, 188 / 255, 203 / 255, 1)
    readonly property color rowColour: Qt.rgba(213 / 255, 105 / 255, 95 / 255, 1)

    owner: controller
    closesOnOutsideTap: false
    transitionTime: 300
    transitionCurve: Theme.easeIn
    leavesAtOnce: true
    dim: Qt.rgba(0, 0, 0, 0.7)
    dimFades: false

    Rectangle {
        id: card

        objectName: "inviteCard"
        x: 25
        // On whole points, so that the texts stay sharp.
        y: Math.round(root.height / 2 - root.cardWidth * 8 / 13)
        width: root.cardWidth
        height: Math.round(root.cardWidth * 16 / 13)
        radius: 15
        scale: 0.2 + 0.8 * root.progress
        gradient: Sweep {
            from: Theme.alertStart
            to: Theme.alertEnd
        }

        MouseArea {
            anchors.fill: parent
        }
        // The table's heading stays at its top while the rows scroll under it.
        Item {
            id: heading

            x: 24
            y: 25
            width: root.width - 100
            height: 73

            Label {
                width: parent.width
                height: 25
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                size: 18
                bold: true // Semibold
                color: root.titleColour
                objectName: "inviteTitle"
                text: "邀请记录"
            }
            Repeater {
                model: ["注册时间", "用户名称"]

                Label {
                    required property int index
                    required property string modelData

                    x: index * width
                    y: 40
                    width: root.width / 2 - 50
                    height: 33
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    size: 16
                    text: modelData
                }
            }
        }
        PagedListView {
            objectName: "inviteRecords"
            x: 24
            y: heading.y + heading.height
            width: parent.width - 48
            height: parent.height - 25 - y
            model: root.controller.invites
            emptyText: "还没有邀请到好友"
            emptyTop: 0

            delegate: Item {
                id: row

                required property string date
                required property string nick

                width: ListView.view.width
                height: 28

                Cell {
                    text: row.date
                }
                Cell {
                    x: width
                    text: row.nick
                }
            }
        }
    }
    CloseButton {
        iconSize: 40
        x: card.x + (card.width - width) / 2
        y: card.y + card.height + 10 + (40 - height) / 2
        onClicked: root.owner.navigationBarDidTapBack()
    }

    component Cell: Label {
        width: root.width / 2 - 50
        height: 33
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        size: 13
        color: root.rowColour
    }
}
