pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui
import Fenniq.Creator

// The cover, title, price and tags of the upload form.
ScrollColumn {
    id: root

    required property QVX_UpDetailHeadView entries

    component Hint: Label {
        width: parent.width
        visible: text !== ""
        wrapMode: Text.Wrap
        maximumLineCount: 4
        color: Theme.textMuted
        size: Theme.fontSmall
    }

    CaptionedCard {
        caption: "视频封面"

        Row {
            spacing: Theme.gap

            Picture {
                id: cover

                width: 112
                height: 112
                image: root.entries.cover
                placeholder: "playCellBg.png"
                radius: Theme.radius

                CornerLabel {
                    text: root.entries.timeLong
                }
            }
            Pressable {
                width: root.width - 4 * Theme.margin - cover.width - Theme.gap
                height: cover.height
                text: "上传封面"
                onClicked: root.entries.pickCover()

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radius
                    color: Theme.fill
                }
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.gap

                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "iocn_up.png"
                        size: 28
                        color: Theme.textSecondary
                    }
                    Label {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "上传封面"
                    }
                    Hint {
                        horizontalAlignment: Text.AlignHCenter
                        maximumLineCount: 2
                        text: root.entries.coverHint
                    }
                }
            }
        }
    }
    CaptionedCard {
        caption: "视频标题"

        TextField {
            objectName: "titleField"
            width: parent.width
            fontSize: 13
            placeholder: "为您的视频写个吸引人的标题吧（4-24个字）"
            placeholderColor: Qt.rgba(1, 1, 1, 0.5)
            text: root.entries.title
            onEdited: root.entries.title = text
        }
    }
    CaptionedCard {
        caption: "视频价格"

        TextField {
            objectName: "priceField"
            width: parent.width
            enabled: !root.entries.priceLocked
            fontSize: 13
            icon: enabled ? "" : "locked"
            placeholder: root.entries.pricePlaceholder
            placeholderColor: Qt.rgba(1, 1, 1, 0.5)
            text: root.entries.price
            input.maximumLength: 9
            input.inputMethodHints: QtConstants.ImhDigitsOnly
            onEdited: root.entries.price = text
        }
        Hint {
            text: root.entries.priceHint
        }
    }
    // The tags lie on the ground, 15 from the window's edge, each row as long as leaves 25 to its right.
    Column {
        x: 15 - root.padding
        width: root.width - 40
        spacing: Theme.gap

        Caption {
            width: parent.width
            caption: "视频标签"
            note: root.entries.maxTagText
        }
        Flow {
            objectName: "formTags"
            width: parent.width
            spacing: 10

            Repeater {
                model: root.entries.tags

                Chip {
                    required property int index
                    required property string title
                    required property bool chosen

                    objectName: "formTag" + index
                    implicitHeight: 28
                    padding: 12
                    radius: 4
                    selectedColor: Qt.rgba(81 / 255, 95 / 255, 236 / 255, 1)
                    selectedBorder: selectedColor
                    textColor: Theme.text
                    fontSize: 12
                    fontWeight: Font.Medium
                    icon: "iocn_biaoqian.png"
                    text: title
                    selected: chosen
                    onClicked: root.entries.selAction(index)
                }
            }
        }
    }
}
