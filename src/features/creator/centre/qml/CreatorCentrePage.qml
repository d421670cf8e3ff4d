import QtQuick
import Fenniq.Ui
import Fenniq.Creator

Page {
    id: root

    required property QVX_AuthorCenterController controller

    owner: controller
    title: "创作中心"

    bar.actionsReach: 80
    bar.actionsTop: 8
    actions: UploadButton {
        onClicked: root.controller.goUp()
    }

    ScrollColumn {
        anchors.fill: parent

        QVX_AuthorView {
            width: parent.width
            controller: root.controller
        }
        CreatorTips {
            controller: root.controller
        }
        Ranking {
            caption: "本周收益榜"
            rows: root.controller.topWeek
        }
        Ranking {
            caption: "总收益榜"
            rows: root.controller.topAll
        }
    }
}
