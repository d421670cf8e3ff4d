#include "features/account/home/QVX_AcountNewController.h"

#include "core/Formats.h"
#include "features/account/BoundPhone.h"
#include "features/account/follows/QVX_MyFollowController.h"
#include "features/account/home/QVX_FavorVideosController.h"
#include "features/account/home/QVX_FlavorVideosContoller.h"
#include "features/account/profile/QVX_UserInfoEditController.h"
#include "features/account/settings/QVX_SettingController.h"
#include "service/CustomerService.h"

namespace fenniq {
namespace {

enum ListIndex { kLiked, kFlavours, kPurchased };

} // namespace

QVX_AcountNewController::QVX_AcountNewController(Context &context)
    : VCPageController(context, "Account/AccountPage")
{
    using Videos = QVX_FavorVideosController;
    addPage<Videos>("我的喜欢", Videos::Kind::Liked);
    addPage<QVX_FlavorVideosContoller>("收藏口味");
    addPage<Videos>("我的购买", Videos::Kind::Purchased);
    for (const int index : {kLiked, kPurchased})
        connect(listAt(index)->rows(), &PagedListBase::totalChanged, this,
                &QVX_AcountNewController::updateStripTitles);

    connect(&services().userModel, &UserModel::userInfoChanged, this, &QVX_AcountNewController::showUser);
    showUser();
}

void QVX_AcountNewController::viewDidLoad()
{
    listAt(kPurchased)->rows()->refresh(); // Its count stands in the strip before it is opened.
}

void QVX_AcountNewController::viewWillAppear()
{
    if (std::exchange(m_isNew, true))
        requestUserInfo();
    checkIDCardReminder();
}

AccountList *QVX_AcountNewController::listAt(int index) const
{
    return static_cast<AccountList *>(pageAt(index));
}

QString QVX_AcountNewController::inviteText() const
{
    const auto &user = services().userModel.userInfo();
    return "邀请码：" + (user ? user->code : "999");
}

void QVX_AcountNewController::requestUserInfo()
{
    const bool isFirstRecord = !services().userModel.userInfo();
    services().session.refreshUserInfo(this, [this, isFirstRecord](const Answer &) {
        const bool isVip = services().userModel.user().is_vip == "y";
        if (isVip && (services().session.takeNewMembership() || isFirstRecord))
            emit services().session.kUserLoginSuccessfully();
    });
}

void QVX_AcountNewController::showUser()
{
    const UserInfoModel user = services().userModel.user();
    if (!user.code.isEmpty()) {
        if (const QString previous = std::exchange(m_shownCode, user.code);
            !previous.isEmpty() && previous != user.code)
            forgetAccount();
        m_header.refreshUserInfo(user);
    }
    emit userChanged();
}

void QVX_AcountNewController::forgetAccount()
{
    m_header = {};
    for (const int index : {kLiked, kFlavours, kPurchased}) {
        listAt(index)->rows()->reset();
        listAt(index)->rows()->refresh();
    }
}

void QVX_AcountNewController::updateStripTitles()
{
    const auto totalOf = [this](int index) {
        return formatCount(std::max<qint64>(0, listAt(index)->rows()->total()));
    };
    setTitle(kLiked, "我的喜欢" + totalOf(kLiked));
    setTitle(kFlavours, "我的口味");
    setTitle(kPurchased, "我的购买" + totalOf(kPurchased));
}

void QVX_AcountNewController::checkIDCardReminder()
{
    // Without a phone, the card is the only way back into the account.
    const UserInfoModel user = services().userModel.user();
    const bool hasCard = characterCount(user.account_qrcode_content.value_or(QString())) > 4;
    if (hasCard && !hasWholePhoneNumber(user) && !std::exchange(m_hasReminded, true))
        navigator().alert(route::IdentityCard{});
}

template <class Page>
void QVX_AcountNewController::pushKeepingList(const auto &...route)
{
    listAt(currentIndex())->skipNextReload();
    navigator().push<Page>(route...);
}

void QVX_AcountNewController::handleHeaderAction(HeaderAction action)
{
    switch (action) {
    case Home:
        navigator().showTab(Tab::Home);
        break;
    case Follows:
        pushKeepingList<QVX_MyFollowController>();
        break;
    case Login:
        navigator().push(route::Login{});
        break;
    case Profile:
        navigator().push<QVX_UserInfoEditController>();
        break;
    case MyTags:
        navigator().push(route::MyTags{});
        break;
    case Settings:
        pushKeepingList<QVX_SettingController>();
        break;
    case VipCentre:
        navigator().push(route::VipCentre{});
        break;
    case Wallet:
        navigator().push(route::Wallet{});
        break;
    }
}

void QVX_AcountNewController::handleItemClick(GridItem item)
{
    switch (item) {
    case Withdrawal:
        return pushKeepingList(route::Withdrawal{});
    case Promotion:
        return pushKeepingList(route::Discover{});
    case Works:
        return pushKeepingList(route::MyWorks{});
    case Levels:
        return pushKeepingList(route::LevelCentre{});
    case Tasks:
        return pushKeepingList(route::TaskCentre{});
    case Exchange:
        return pushKeepingList(route::ExchangeCode{});
    case IdentityCard:
        navigator().alert(route::IdentityCard{});
        break;
    case CustomerService:
        if (const auto address = customerServiceAddress(services(), "Mine"))
            navigator().push(route::Web{.url = *address, .title = "在线客服"});
        break;
    }
}

void QVX_AcountNewController::shangchuan()
{
    pushKeepingList(route::CreatorCentre{});
}

void QVX_AcountNewController::gotoShar()
{
    m_isNew = false;
    pushKeepingList(route::Activities{});
}

void QVX_AcountNewController::copyCode()
{
    services().platform.clipboard->setText(inviteText());
    showToast(ToastKind::Success, "验证码已上线");
}

} // namespace fenniq
