import QtQuick
import QtQuick.Layouts
import Fenniq.Account
import Fenniq.Ui

// The golden card of the level centre: a creator's standing, or how far an applicant has come.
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

    implicitHeight: column.height + 2 * Theme.margin
    radius: Theme.radiusLarge

    gradient: Sweep {
        from: "#FEE3AA"
        to: Theme.goldEnd
    }

    Column {
        id: column

        x: Theme.margin
        y: Theme.margin
        width: root.width - 2 * x
        spacing: Theme.margin

        RowLayout {
            width: parent.width
            spacing: Theme.gap

            Avatar {
                size: 54
                borderWidth: 2
                source: root.controller.avatar
            }

            Caption {
                Layout.fillWidth: true
                color: Theme.textOnGold
                title: root.controller.name
                detail: root.controller.creator ? root.controller.levelText : "还不是创作者"
            }

            Icon {
                visible: root.controller.creator
                name: root.controller.badge
                size: 44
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
