import QtQuick
import Fenniq.Ui

// The basic controls on one page.
Page {
    id: root

    required property QVX_BaseViewController controller

    owner: controller
    title: "示例"
    actions: Button {
        kind: Button.Plain
        text: "完成"
    }

    ScrollColumn {
        anchors.fill: parent

        TextField {
            objectName: "field"
            width: parent.width
            icon: "search"
            placeholder: "写点什么"
            onSubmitted: echo.text += text
        }
        Label {
            id: echo

            objectName: "submitted"
        }
        Card {
            padding: 0

            MenuRow {
                icon: "coin"
                text: "金币"
                value: "120"
            }
            MenuRow {
                text: "关于"
                showsLine: false
            }
        }
        Flow {
            width: parent.width
            spacing: Theme.gap

            Button {
                text: "主要"
            }
            Button {
                kind: Button.Secondary
                text: "次要"
            }
            Button {
                kind: Button.Gold
                icon: "heart"
                text: "会员"
            }
            Button {
                kind: Button.Outline
                compact: true
                text: "关注"
            }
            Chip {
                text: "风景"
            }
            Chip {
                text: "美食"
                selected: true
            }
        }
        ProgressBar {
            width: parent.width
            value: 0.4
        }
        LoadingDots {
        }
    }
}
