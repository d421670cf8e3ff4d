import QtQuick
import Fenniq.Ui

// A page with nothing on it but its bar, for what is drawn over pages.
Page {
    required property QVX_BaseViewController controller

    owner: controller
    title: "空白"
}
