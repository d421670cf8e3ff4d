import QtQuick
import QtQuick.Layouts
import Fenniq.Account
import Fenniq.Ui

// The golden card of the level centre, W - 30 wide and 100 high on a left-to-right gradient from
// rgb(254, 227, 170) to rgb(254, 166, 0): a creator's standing, or how far an applicant has come.
Rectangle {
    id: root

    required property QVX_LvlCenterController controller

    component Figure: Label {
        property alias icon: mark.name

        leftPadding: 24
        color: Theme.textOnGold

        Icon {
            id: mark

            anchors.verticalCenter: parent.verticalCenter
        }
    }

    objectName: "levelCard"
    implicitHeight: 100
    radius: Theme.radiusLarge

    gradient: Sweep {
        from: Qt.rgba(254 / 255, 227 / 255, 170 / 255)
        to: Qt.rgba(254 / 255, 166 / 255, 0)
    }

    Column {
        id: column

        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - 2 * x
        spacing: 10

        RowLayout {
            width: parent.width
            spacing: Theme.gap

            Avatar {
                size: 44
                borderWidth: 2
                source: root.controller.avatar
            }

            Column {
                Layout.fillWidth: true
                spacing: 2

                Row {
                    spacing: 2

                    Label {
                        objectName: "levelName"
                        width: Math.min(implicitWidth, 160)
                        maximumLineCount: 1
                        color: Theme.textOnGold
                        text: root.controller.name
                    }
                    // The badge stands right after the name, 20 points square and 2 below its line.
                    Icon {
                        y: 2
                        visible: root.controller.creator
                        width: 20
                        height: 20
                        name: root.controller.badge
                    }
                }
                Label {
                    width: parent.width
                    maximumLineCount: 1
                    size: Theme.fontSmall
                    color: Theme.textOnGold
                    opacity: 0.8
                    text: root.controller.creator ? root.controller.levelText : "还不是创作者"
                }
            }

            Button {
                implicitHeight: 34
                visible: !root.controller.creator
                compact: true
                text: "申请创作者"
                onClicked: root.controller.applyAction()
            }
        }

        RowLayout {
            width: parent.width
            spacing: Theme.gap

            Figure {
                Layout.fillWidth: true
                visible: root.controller.creator
                icon: "level_iocn_income.png"
                text: root.controller.incomeText
            }

            Figure {
                Layout.maximumWidth: column.width / 2
                icon: "level_iocn_flow.png"
                text: root.controller.worksText
            }

            ProgressBar {
                Layout.fillWidth: true
                implicitWidth: 0
                visible: !root.controller.creator
                color: Qt.alpha(Theme.textOnGold, 0.18)
                value: root.controller.progress
            }
        }
    }
}
