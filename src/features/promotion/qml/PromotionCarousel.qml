import QtQuick
import Fenniq.Ui
import Fenniq.Promotion

Banner {
    required property PromotionBanner banner

    width: parent.width
    height: Math.round(width * 3 / 7)
    margin: 0
    radius: Theme.radiusLarge
    sources: banner.covers
    interval: banner.seconds
    placeholder: banner.builtIn ? "inviteBanner" : "bannerPlaceholder"
    onClicked: index => banner.openBannerLink(index)
}
