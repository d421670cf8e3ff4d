import QtQuick
import Fenniq.Login
import Fenniq.Ui

// The form right under the bar, across the page and 320 high.
Page {
    id: root

    required property QVX_BindPhoneContoller controller

    owner: controller
    title: controller.unbind ? "手机号解绑" : "手机号绑定"
    bar.showsLine: false

    LoginView {
        width: parent.width
        height: 320
        owner: root.controller
        phone: root.controller.boundNumber
        buttonTitle: root.controller.unbind ? "解绑" : "确认"
        tip: root.controller.unbind ? "解绑后将不能再用这个手机号找回账号" : "绑定后，换了设备也能用手机号找回账号"
    }
}
