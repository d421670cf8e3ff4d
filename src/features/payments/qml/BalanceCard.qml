import QtQuick
import Fenniq.Ui
import Fenniq.Payments

// The sum that a page is about, large, on a coloured card.
Rectangle {
    id: root

    property alias caption: captionLabel.text
    property alias amount: amountLabel.text
    property alias amountSize: amountLabel.size
    property alias amountBold: amountLabel.bold
    property alias icon: picture.name

    width: parent ? parent.width : 0
    height: 112
    radius: Theme.radiusLarge

    gradient: WalletSweep {
    }

    Column {
        x: Theme.gapLarge
        anchors.verticalCenter: parent.verticalCenter
        width: picture.x - x - Theme.gapSmall

        Label {
            id: captionLabel

            color: Qt.alpha(Theme.text, 0.8)
            size: 13
        }

        Label {
            id: amountLabel

            width: parent.width
            size: Theme.fontDisplay
            minimumPixelSize: Theme.fontBody
            fontSizeMode: Text.HorizontalFit
            bold: true
        }
    }

    Icon {
        id: picture

        x: root.width - width - Theme.gapLarge
        anchors.verticalCenter: parent.verticalCenter
        size: 60
    }
}
