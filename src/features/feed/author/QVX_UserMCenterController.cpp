/*
 * Runs the author page, whose head starts from the route's user and is then refined by the profile
 * request and by follow taps. Both answers change m_header and end in showHeader(), which passes
 * the follow state to the works and tells the view. They may arrive in either order, and
 * m_followAnswered decides which one sets the follow state.
 */
#include "features/feed/author/QVX_UserMCenterController.h"

#include "features/feed/author/QVX_MCenterVideosController.h"
#include "service/api/HomePageApi.h"

namespace fenniq {

// The order of the members matters: authorCode() reads m_author while m_videosVC is being
// initialised, so m_author must be declared before it.
QVX_UserMCenterController::QVX_UserMCenterController(Context &context, const route::Author &route)
    : VCPageController(context, "Feed/AuthorPage")
    , m_author(route)
    , m_header{.avatar = route.simuser.avatar.value_or(QString()),
               .nick = route.simuser.nick.value_or(QString()),
               .following = route.simuser.is_focus}
    , m_videosVC(addPage<QVX_MCenterVideosController>("作品", authorCode()))
{
    const PagedListBase *works = m_videosVC->cateModels();
    connect(works, &PagedListBase::totalChanged, this,
            [this, works] { setTitle(0, QString("作品 %1").arg(works->total())); });
}

QString QVX_UserMCenterController::followTitle() const
{
    if (m_header.following)
        return "已关注";
    return authorCode() == services().userModel.user().code ? "编辑资料" : "+关注";
}

void QVX_UserMCenterController::loadUserData()
{
    // A route without a code falls back to the signed-in user's own code.
    const QString code = m_author.simuser.code.value_or(services().userModel.user().code);
    if (code.isEmpty())
        return;
    request(HomePageApi::otherUserInfo(code), [this](const Answer &answer) {
        if (!answer.ok() || !answer.data.isObject())
            return;
        // Kept aside because setUserInfo() overwrites it with whatever the profile answer says.
        const bool following = m_header.following;
        m_header.setUserInfo(answer.data, m_author.simuser);
        if (m_followAnswered) // That answer is newer than this one.
            m_header.following = following;
        showHeader();
    });
}

void QVX_UserMCenterController::toggleFollow()
{
    if (authorCode().isEmpty() || !takesFollowTap())
        return;
    m_followPause.setRemainingTime(std::chrono::milliseconds(200));

    // The request outlives the page: the opener must hear of a follow even if the user has gone back.
    const auto completion = [page = QPointer(this), &toasts = context().toasts,
                             followChanged = m_author.followChanged](const Answer &answer) {
        // Nothing was changed ahead of the answer, so a refusal needs only the message and no way
        // back.
        if (!answer.accepted()) {
            toasts.showToast(ToastKind::Error, answer.refusalText());
            return;
        }
        // The service toggles and reports the resulting state: 1 means followed, anything else not
        // followed.
        const bool following = answer.data == 1;
        if (page) {
            page->m_followAnswered = true;
            page->m_header.applyFollow(following);
            page->showHeader();
        }
        if (followChanged)
            followChanged(following);
    };
    services().sender.send(HomePageApi::addFollow(authorCode()), &navigator(), completion);
}

void QVX_UserMCenterController::liaotian()
{
    if (!authorCode().isEmpty())
        navigator().push(route::Chat{authorCode(), m_header.nick, m_header.avatar});
}

void QVX_UserMCenterController::showHeader()
{
    // The works are updated before the signal, so a view that reacts to it finds both in
    // agreement.
    m_videosVC->setFollowing(m_header.following);
    emit headerChanged();
}

} // namespace fenniq
