#include "features/feed/home/QVX_HomeViewController.h"

#include "service/LaunchAd.h"
#include "service/api/HomePageApi.h"
#include "ui/alerts/QVX_AlertManagerController.h"
#include "ui/alerts/QVX_KMAlert.h"
#include "ui/alerts/QVX_TryOverAlert.h"
#include "ui/navigation/LinkRouter.h"

#include <QCoreApplication>
#include <QQmlEngine>

namespace fenniq {
namespace {

/// A sideways drag must go further than this to change the feed.
constexpr double kSwitchDistance = 80;
/// The followed and the liked flavours' feeds offer their way to fill themselves even when they can't load.
constexpr auto kEmptyOnFailure = Paging::Failure::ShowsEmptyView;

/// The recommendations have no pages: every request brings a fresh batch. A batch that does not come
/// leaves the feed blank.
Paging recommendations(PJAlert &toasts)
{
    return {.request = [](int, int) { return HomePageApi::recommendData(); },
            .end = Paging::End::Never,
            .failure = Paging::Failure::HidesEmptyView,
            .onAnswer =
                [&toasts](const Answer &answer, int) {
                    if (!answer.accepted())
                        toasts.showToast(ToastKind::Error, answer.refusalText());
                }};
}

} // namespace

QVX_HomeViewController::QVX_HomeViewController(Context &context)
    : QVX_BaseViewController(context, "Feed/HomePage")
    , m_feeds{VideoFeed(context, Paging{.request = HomePageApi::HomeKWVideos, .failure = kEmptyOnFailure}),
              VideoFeed(context,
                        Paging{.request = HomePageApi::HomeFollowVideos, .failure = kEmptyOnFailure}),
              VideoFeed(context, recommendations(context.toasts), VideoFeed::WhenExhausted::WrapToFirst)}
    , m_pager(*this, m_feeds[Recommend],
              {.replaysAfterDrag = true,
               .clearsCellWhileScrubbing = false,
               .bottomBandHoldsStill = false,
               .asksOnReachingLastItem = true,
               .cancelsRightsWhenHidden = true,
               .authorNeedsRights = true,
               .onRefetch = [this] { m_feeds[Recommend].loadMore(); }})
{
    // The answer travels while the view is being built.
    m_feeds[Recommend].loadIfEmpty();

    // QML would otherwise take what feedAt() returns for its own.
    for (VideoFeed &feed : m_feeds)
        QQmlEngine::setObjectOwnership(&feed, QQmlEngine::CppOwnership);

    const Session *session = &services().session;
    connect(session, &Session::kUserLoginSuccessfully, this, &QVX_HomeViewController::resetData);
    connect(session, &Session::kUserBeenKickedOutNotification, this,
            &QVX_HomeViewController::didUserBeenKickedOut, Qt::SingleShotConnection);
}

void QVX_HomeViewController::switchFeedTab(int index)
{
    if (index == m_feedIndex || index < LikedFlavours || index > Recommend)
        return;
    m_feedIndex = index;
    m_pager.showFeed(m_feeds[index]);
    m_feeds[index].loadIfEmpty();
    emit feedIndexChanged();
}

void QVX_HomeViewController::handleSideDrag(double translation)
{
    if (std::abs(translation) > kSwitchDistance)
        switchFeedTab(m_feedIndex + (translation < 0 ? 1 : -1));
}

void QVX_HomeViewController::searchAction()
{
    navigator().present(route::Search{});
}

void QVX_HomeViewController::clickKK()
{
    if (m_feedIndex == Follow)
        switchFeedTab(Recommend);
    else
        navigator().push(route::MyTags{});
}

void QVX_HomeViewController::viewDidLoad()
{
    services().platform.idleTimer->switchOff();

    if (services().userModel.userInfo())
        remindOfIdentityCard();
    else
        connect(&services().userModel, &UserModel::userInfoChanged, this,
                &QVX_HomeViewController::remindOfIdentityCard, Qt::SingleShotConnection);

    if (const SysModel config = services().appInfo.sys(); config.notice == "1")
        QVX_TryOverAlert::show(context(), config.app_notice.value_or(QString()));

    // Later, when the tabs that the link may lead to are in place.
    QMetaObject::invokeMethod(this, &QVX_HomeViewController::routeLaunchAd, Qt::QueuedConnection);
}

void QVX_HomeViewController::viewWillAppear()
{
    m_feeds[m_feedIndex].loadIfEmpty();
    if (const auto &notices = services().systemMsg.systemMsgs)
        QVX_AlertManagerController::showSystemMessages(context(), *notices);
}

void QVX_HomeViewController::resetData()
{
    m_pager.reset();
    switchFeedTab(Recommend);
    m_feeds[Recommend].loadIfEmpty();
}

void QVX_HomeViewController::didUserBeenKickedOut()
{
    QVX_KMAlert::showSystemAlert(
        context(), this,
        {.title = "通知", .summary = "被挤掉提示,请重新登录", .rightTitle = "确认", .rightHandler = [] {
             QCoreApplication::exit(0);
         }});
}

/// Without a bound phone, the card is the only way back into the account. It lies under the alerts,
/// which may be more urgent.
void QVX_HomeViewController::remindOfIdentityCard()
{
    const UserInfoModel user = services().userModel.user();
    if (user.bind_mobile.value_or(QString()).size() < 11
        && user.account_qrcode_content.value_or(QString()).size() >= 5)
        navigator().popup(route::IdentityCard{});
}

void QVX_HomeViewController::routeLaunchAd()
{
    if (const std::optional<VADModel> link = LaunchAd::takeLink(*services().platform.defaults))
        LinkRouter::open(context(), *link, LinkRouter::kLaunchAdvert);
}

} // namespace fenniq
