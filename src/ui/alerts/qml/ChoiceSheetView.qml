import QtQuick
import Fenniq.Ui

Sheet {
    id: root

    required property ChoiceSheet controller

    owner: controller
    title: controller.title

    ChoiceList {
        x: Theme.margin
        width: root.width - 2 * x
        bottomPadding: Theme.gapLarge
        controller: root.controller
    }
}
