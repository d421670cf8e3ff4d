import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

PromotionPage {
    id: root

    required property QVX_TempActsController controller
    // The invite list's card.
    readonly property color cardColor: Qt.rgba(35 / 255, 54 / 255, 73 / 255)

    owner: controller
    title: "限时任务"
    bar.height: Theme.statusBarHeight + 36
    bar.showsLine: false

    HeadedList {
        objectName: "invites"
        anchors.topMargin: 15
        model: root.controller.invites
        emptyText: "还没有邀请到好友"
        emptyTop: 24
        showsLoading: false

        // The activity's header; the tasks under their 40-point title, 200 high; the invite list's 106-point
        // head: its title and the top of its card, round at 15, with the note and the column titles.
        // qmllint disable unqualified
        header: Column {
            width: ListView.view.width

            QVX_TempActHeadView {
                visible: root.controller.showsHeader
                controller: root.controller
            }
            SectionTitle {
                text: "限时任务列表"
            }
            QVX_BannerTableCell {
                tasks: root.controller.tasks
                firstShown: root.controller.currentTask
                loading: root.controller.loading
            }
            Item {
                width: parent.width
                height: 106

                SectionTitle {
                    text: "邀请列表"
                }
                Rectangle {
                    objectName: "inviteCardTop"
                    x: 10
                    y: 50
                    width: parent.width - 20
                    height: 60
                    radius: 15
                    color: root.cardColor

                    // Its lower corners are square, and run on into the rows.
                    Rectangle {
                        y: parent.height - parent.radius
                        width: parent.width
                        height: parent.radius
                        color: parent.color
                    }
                    Label {
                        x: 20
                        y: 10
                        width: parent.width - 40
                        height: 20
                        verticalAlignment: Text.AlignVCenter
                        size: 14
                        color: Qt.rgba(213 / 255, 105 / 255, 95 / 255)
                        text: "*仅统计活动有效期内邀请的用户"
                    }
                    Label {
                        x: 20
                        y: 40
                        width: 100
                        height: 20
                        verticalAlignment: Text.AlignVCenter
                        size: 14
                        text: "注册时间"
                    }
                    Label {
                        x: root.width / 2 + 10
                        y: 40
                        width: 100
                        height: 20
                        verticalAlignment: Text.AlignVCenter
                        size: 14
                        text: "用户名称"
                    }
                }
            }
        }
        delegate: InviteCell {
        }
        // The card's foot, round at 15 below, over the list's own.
        footer: Column {
            width: ListView.view.width

            Item {
                width: parent.width
                height: 30

                Rectangle {
                    objectName: "inviteCardFoot"
                    x: 10
                    width: parent.width - 20
                    height: 30
                    radius: 15
                    color: root.cardColor

                    Rectangle {
                        width: parent.width
                        height: parent.radius
                        color: parent.color
                    }
                }
            }
            LoadMoreFooter {
                width: parent.width
                list: root.controller.invites
                endText: ""
                showsLoading: false
            }
        }
    }

    // An invitee on the list's card, 10 points in from each side: the date and the name, at 20 points in and
    // 20 after the date's column.
    component InviteCell: Rectangle {
        id: cell

        required property string date
        required property string nick

        x: 10
        width: root.width - 20
        height: 36
        color: root.cardColor

        Label {
            x: 20
            width: root.width / 2 - 30
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            size: 14
            color: Qt.rgba(1, 1, 1, 0.6)
            text: cell.date
        }
        Label {
            x: 20 + root.width / 2 - 30 + 20
            width: root.width / 2 - 30
            height: 20
            anchors.verticalCenter: parent.verticalCenter
            size: 14
            color: Qt.rgba(1, 1, 1, 0.6)
            text: cell.nick
        }
    }

    component SectionTitle: Item {
        property alias text: label.text

        width: parent ? parent.width : 0
        height: 40

        Label {
            id: label

            x: 10
            y: 10
            width: 120
            height: 30
            verticalAlignment: Text.AlignVCenter
            size: 16
        }
    }
}
