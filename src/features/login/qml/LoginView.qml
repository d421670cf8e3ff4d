import QtQuick
import Fenniq.Login
import Fenniq.Ui

// The phone number and SMS code form.
Column {
    id: root

    required property SignInController owner
    property alias phone: phoneNumber.text
    property alias buttonTitle: loginBtn.text
    property alias tip: tipLabel.text

    function submit() {
        owner.checkPhoneLogin(phoneNumber.text, codeTF.text);
    }

    spacing: Theme.margin

    TextField {
        id: phoneNumber

        objectName: "phoneNumber"
        width: parent.width
        height: 52
        icon: "loginPhone"
        placeholder: "请输入手机号"
        input.inputMethodHints: QtConstants.ImhDialableCharactersOnly
        onSubmitted: codeTF.startEditing()
    }
    TextField {
        id: codeTF

        objectName: "codeTF"
        width: parent.width
        height: 52
        icon: "loginCode"
        placeholder: "请输入验证码"
        input.inputMethodHints: QtConstants.ImhDigitsOnly
        onSubmitted: root.submit()

        CountDownButton {
            onClicked: {
                if (root.owner.checkPhoneAndSendCode(phoneNumber.text))
                    start();
            }
        }
    }
    Item {
        width: 1
        height: Theme.gapTiny
    }
    Button {
        id: loginBtn

        width: parent.width
        onClicked: root.submit()
    }
    Label {
        id: tipLabel

        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.textMuted
        size: Theme.fontSmall
    }
}
