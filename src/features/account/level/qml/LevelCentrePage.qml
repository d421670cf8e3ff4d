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
            width: parent.width
            controller: root.controller
        }

        Card {
            visible: root.controller.ruleText !== ""

            Heading {
                icon: "level_title1.png"
                text: "等级规则"
            }

            Label {
                width: parent.width
                wrapMode: Text.Wrap
                maximumLineCount: 200
                lineHeight: 1.25
                size: 13
                color: Theme.textSecondary
                text: root.controller.ruleText
            }
        }

        Card {
            visible: root.controller.rules.count > 0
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
                height: 38 * Math.min(count, 10)
                interactive: count > 10
                clip: true
                model: root.controller.rules

                delegate: Item {
                    id: rule

                    required property var cells

                    width: table.width
                    height: 38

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
