import QtQuick
import QtQuick.Layouts
import Fenniq.Ui

// One of the creator's works, with its status and what it has earned.
Pressable {
    id: root

    required property string cover
    required property string title
    required property string priceText
    required property string incomeText
    required property string buyersText
    required property string likeText
    required property string statusText
    required property bool rejected
    property bool inReview
    property bool playable
    readonly property color statusColor: rejected ? Theme.danger : inReview ? Theme.gold : playable ? Theme.success : Theme.textMuted

    signal reasonAsked

    height: 150
    text: title
    pressedOpacity: playable ? 0.75 : 1

    Rectangle {
        anchors.fill: parent
        anchors.margins: Theme.margin
        anchors.topMargin: Theme.gapSmall
        anchors.bottomMargin: Theme.gapTiny
        radius: Theme.radiusLarge
        color: Theme.card

        Picture {
            id: picture

            x: Theme.gap
            y: Theme.gap
            width: 88
            height: parent.height - 2 * y
            source: root.cover
            placeholder: "playCellBg.png"
            radius: Theme.radius

            Icon {
                x: Theme.gapTiny
                y: Theme.gapTiny
                visible: root.inReview
                name: "reviewTag"
            }
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.leftMargin: picture.width + 2 * Theme.gap
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: root.title
                maximumLineCount: 1
                size: 15
                bold: true
            }
            RowLayout {
                spacing: Theme.gapTiny

                Icon {
                    name: "hoom_iocn_gold.png"
                    size: 15
                }
                Detail {
                    Layout.fillWidth: false
                    Layout.rightMargin: Theme.gapSmall
                    text: root.priceText
                    color: Theme.gold
                }
                Icon {
                    name: "favorIconAcount.png"
                    color: Theme.textSecondary
                }
                Detail {
                    text: root.likeText
                    color: Theme.textSecondary
                }
            }
            Detail {
                text: root.incomeText
            }
            Detail {
                text: root.buyersText
            }
            RowLayout {
                Rectangle {
                    objectName: "statusBtn"
                    implicitWidth: status.width + Theme.margin
                    implicitHeight: 22
                    opacity: root.statusText ? 1 : 0
                    radius: height / 2
                    color: Qt.alpha(root.statusColor, 0.16)
                    border.width: 1
                    border.color: Qt.rgba(92 / 255, 106 / 255, 238 / 255, 1)

                    Label {
                        id: status

                        anchors.centerIn: parent
                        text: root.statusText
                        color: root.statusColor
                        size: 11
                    }
                }
                Button {
                    implicitHeight: 22
                    visible: root.rejected
                    kind: Button.Plain
                    fontSize: Theme.fontSmall
                    textColor: Theme.link
                    text: "查看原因"
                    onClicked: root.reasonAsked()
                }
            }
        }
    }

    component Detail: Label {
        Layout.fillWidth: true
        maximumLineCount: 1
        color: Theme.textMuted
        size: Theme.fontSmall
    }
}
