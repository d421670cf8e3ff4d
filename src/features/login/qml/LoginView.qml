import QtQuick
import Fenniq.Login
import Fenniq.Ui

// The phone number and SMS code form, across the page and 320 high: each field over a line of
// rgb(23, 23, 38), the code button 80 by 30 at the end of the second line, and the pill of the main button
// with its radius of 22.
Item {
    id: root

    required property SignInController owner
    property alias phone: phoneNumber.text
    property alias buttonTitle: loginBtn.text
    property alias tip: tipLabel.text
    readonly property real inset: 28

    function submit() {
        owner.checkPhoneLogin(phoneNumber.text, codeTF.text);
    }

    implicitHeight: 320

    TextField {
        id: phoneNumber

        objectName: "phoneNumber"
        x: root.inset
        y: 20
        width: root.width - 2 * root.inset
        height: 50
        color: "transparent"
        border.width: 0
        icon: "loginPhone"
        placeholder: "请输入手机号"
        placeholderColor: Qt.rgba(0.9, 0.9, 0.9)
        input.inputMethodHints: QtConstants.ImhDialableCharactersOnly
        onSubmitted: codeTF.startEditing()
    }
    Rectangle {
        id: lineView1

        objectName: "lineView1"
        x: root.inset
        y: phoneNumber.y + phoneNumber.height
        width: phoneNumber.width
        height: 1
        color: Qt.rgba(23 / 255, 23 / 255, 38 / 255)
    }
    TextField {
        id: codeTF

        objectName: "codeTF"
        x: root.inset
        y: lineView1.y + 20
        width: lineView2.width
        height: 50
        color: "transparent"
        border.width: 0
        icon: "loginCode"
        placeholder: "请输入验证码"
        placeholderColor: Qt.rgba(0.9, 0.9, 0.9)
        input.inputMethodHints: QtConstants.ImhDigitsOnly
        onSubmitted: root.submit()
    }
    Rectangle {
        id: lineView2

        objectName: "lineView2"
        x: root.inset
        y: codeTF.y + codeTF.height
        width: root.width - 2 * root.inset - 80
        height: 1
        color: Qt.rgba(23 / 255, 23 / 255, 38 / 255)
    }
    // On a grey of rgb(216, 216, 216) at 0.6 with corners of 15, at rest and while it counts down: the
    // button draws no pill of its own.
    Rectangle {
        objectName: "codeBtn"
        x: lineView2.x + lineView2.width
        y: lineView2.y + lineView2.height - height
        width: 80
        height: 30
        radius: 15
        color: Qt.rgba(216 / 255, 216 / 255, 216 / 255, 0.6)

        CountDownButton {
            anchors.fill: parent
            kind: Button.Plain
            fontSize: Theme.fontTiny
            onClicked: {
                if (root.owner.checkPhoneAndSendCode(phoneNumber.text))
                    start();
            }
        }
    }
    Button {
        id: loginBtn

        objectName: "loginBtn"
        x: root.inset
        y: lineView2.y + 40
        width: root.width - 2 * root.inset
        height: 44
        onClicked: root.submit()
    }
    Label {
        id: tipLabel

        x: root.inset
        y: loginBtn.y + loginBtn.height + Theme.margin
        width: root.width - 2 * root.inset
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        size: Theme.fontSmall
    }
}
