pragma ComponentBehavior: Bound
import QtQuick
import Fenniq.Ui

// A strip of titles with a line under the selected one. It follows and turns a `pager`; without one, set
// `titles` and `currentIndex` and handle `itemClicked`.
//     PageItemView { pager: controller; config.isAverageWith: true }
Flickable {
    id: root

    property VCPageController pager
    property var titles: pager?.titles ?? []
    property int currentIndex: pager?.currentIndex ?? 0
    readonly property alias config: settings
    property Item currentTitle

    signal itemClicked(int index)

    objectName: "titles"
    implicitWidth: parent ? parent.width : 0
    implicitHeight: Theme.touchSize
    contentWidth: row.width
    contentX: currentTitle ? Math.max(0, Math.min(contentWidth - width, currentTitle.x + (currentTitle.width - width) / 2)) : 0
    interactive: contentWidth > width + 1
    flickableDirection: Flickable.HorizontalFlick
    clip: interactive

    Behavior on contentX  {
        NumberAnimation {
            duration: Theme.normal
        }
    }

    PageItemConfig {
        id: settings
    }
    Row {
        id: row

        leftPadding: settings.leftRightMargin
        rightPadding: settings.leftRightMargin

        Repeater {
            model: root.titles.length

            Pressable {
                id: item

                required property int index
                readonly property bool selected: index === root.currentIndex
                readonly property real spare: (label.paintedWidth - settings.lineSize.width) / 2
                readonly property real lineShift: settings.lineViewLocation === QtConstants.AlignLeft ? -spare : settings.lineViewLocation === QtConstants.AlignRight ? spare : 0

                width: {
                    if (settings.isAverageWith)
                        return (root.width - 2 * settings.leftRightMargin) / root.titles.length;
                    // A given width widens only for a title that would not fit in it.
                    if (settings.itemWidth > 0)
                        return Math.max(settings.itemWidth, label.implicitWidth + Theme.gapSmall);
                    return label.implicitWidth + 2 * Theme.gap;
                }
                height: root.height
                text: root.titles[index] ?? ""
                Accessible.role: Accessible.PageTab
                Accessible.selected: selected
                onClicked: {
                    root.pager?.scrollToPage(index);
                    root.itemClicked(index);
                }

                Binding {
                    when: item.selected
                    target: root
                    property: "currentTitle"
                    value: item
                    restoreMode: Binding.RestoreNone
                }
                Binding {
                    when: item.selected
                    target: line
                    property: "centre"
                    value: item.x + item.width / 2 + item.lineShift
                    restoreMode: Binding.RestoreNone
                }
                Label {
                    id: label

                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -settings.titleRise
                    width: Math.min(implicitWidth, item.width - Theme.gapSmall)
                    horizontalAlignment: Text.AlignHCenter
                    fits: true
                    text: item.text
                    color: item.selected ? settings.titleColorSelected : settings.titleColorNormal
                    size: item.selected ? settings.titleFontSelected : settings.titleFontNormal
                    bold: item.selected && settings.titleBoldSelected
                }
            }
        }
    }
    Rectangle {
        id: line

        property real centre: 0

        x: Math.round(centre - width / 2)
        y: Math.round(root.height / 2 + 15 - settings.titleRise)
        width: settings.lineSize.width
        height: settings.lineSize.height
        visible: root.currentTitle !== null
        radius: height / 2
        color: settings.lineImage ? "transparent" : settings.lineColor

        // It glides from title to title, but not into its first place.
        Behavior on centre  {
            id: glide

            enabled: false

            NumberAnimation {
                duration: Theme.normal
                easing.type: Easing.OutCubic
            }
        }

        Picture {
            anchors.fill: parent
            placeholder: settings.lineImage
            fillMode: Picture.Stretch
        }
    }
    Timer {
        running: true
        interval: Theme.quick
        onTriggered: glide.enabled = true
    }
}
