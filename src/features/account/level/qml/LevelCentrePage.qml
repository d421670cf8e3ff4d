pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Account
import Fenniq.Ui

Page {
    id: root

    required property QVX_LvlCenterController controller

    component Heading: Label {
        property alias icon: mark.name

        leftPadding: 30
        size: Theme.fontLarge
        bold: true

        Icon {
            id: mark

            anchors.verticalCenter: parent.verticalCenter
        }
    }

    owner: controller
    title: "等级中心"

    ScrollColumn {
        anchors.fill: parent

        QVX_LvlSumView {
            x: 15 - Theme.margin
            width: root.width - 30
            controller: root.controller
        }

        Card {
            visible: root.controller.ruleText !== ""

            Heading {
                icon: "level_title1.png"
                text: "等级规则"
            }

            // Measured at W - 70 in 12 points, as the page measures the rules text.
            Label {
                width: root.width - 70
                wrapMode: Text.Wrap
                maximumLineCount: 200
                size: 12
                color: Theme.textSecondary
                text: root.controller.ruleText
            }
        }

        // The table is W - 44 wide, its rows 30 high.
        Card {
            visible: root.controller.rules.count > 0
            padding: (root.width - 2 * Theme.margin - (root.width - 44)) / 2
            spacing: Theme.gapTiny

            Heading {
                icon: "level_title2.png"
                text: "等级权益"
            }

            QVX_RuleTableCell {
                width: parent.width
                color: Theme.gold
                size: Theme.fontSmall
                cells: ["等级", "金币定价", "每日上传", "收益分成", "每日加量"]
            }

            ListView {
                id: table

                width: parent.width
                height: 30 * Math.min(count, 6)
                interactive: count > 6
                clip: true
                model: root.controller.rules

                delegate: Item {
                    id: rule

                    required property var cells

                    width: table.width
                    height: 30

                    Separator {
                    }

                    QVX_RuleTableCell {
                        width: table.width
                        cells: rule.cells
                    }
                }
            }
        }
    }
}
