import QtQuick
import Fenniq.Ui

Button {
    compact: true
    icon: "iocn_up.png"
    text: "上传"
}
