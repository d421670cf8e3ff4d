/*
 * Drives the comment sheet: it lists a video's comments, posts new ones and hands the user on to a
 * commenter's page. postComment() checks the quota on the local user record, sends the text, and
 * on acceptance adjusts that record and reloads the list. Title and quota text are computed on
 * demand from the list's total and the user record, so a change in either emits titleChanged.
 */
#include "features/feed/comments/QVX_CommentsMController.h"

#include "service/api/HomePageApi.h"

namespace fenniq {
namespace {

constexpr auto kModule = "video";

Roles<VideoCommentModel> commentRoles()
{
    return {
        {"nick", [](const VideoCommentModel &comment) { return comment.user.value_or(SimUserModel()).nick; }},
        {"avatar",
         [](const VideoCommentModel &comment) { return comment.user.value_or(SimUserModel()).avatar; }},
        {"time", &VideoCommentModel::created_at},
        {"content", &VideoCommentModel::content},
    };
}

} // namespace

// m_videoId must be declared before m_models, whose request is bound to its value here. A video
// without an id is asked for as "0".
QVX_CommentsMController::QVX_CommentsMController(Context &context, const route::Comments &route)
    : QVX_BaseViewController(context, "Feed/CommentsSheet")
    , m_videoId(QString::number(route.video.id.value_or(0)))
    , m_followChanged(route.followChanged)
    , m_models(context, {.request = std::bind_front(HomePageApi::videoCommentList, kModule, m_videoId)},
               commentRoles())
{
    connect(&m_models, &PagedListBase::totalChanged, this, &QVX_CommentsMController::titleChanged);
    connect(&services().userModel, &UserModel::userInfoChanged, this, &QVX_CommentsMController::titleChanged);
}

QString QVX_CommentsMController::title() const
{
    // The blanks in front set the total off from the sheet's edge.
    return m_models.total() < 0 ? QString("评论") : QString("    评论（%1条）").arg(m_models.total());
}

QString QVX_CommentsMController::quotaText() const
{
    // Stays empty until the total is known, and also when the user record names no maximum.
    const UserInfoModel user = services().userModel.user();
    if (m_models.total() < 0 || !user.max_comment)
        return {};
    return QString("今日评论%1/%2").arg(user.comment_used).arg(*user.max_comment);
}

void QVX_CommentsMController::postComment(const QString &text)
{
    // A second tap while a comment is still on its way is dropped, so the same text is not sent
    // twice.
    if (text.trimmed().isEmpty() || m_posting.isPending())
        return;
    // Without a user record, the service alone decides.
    UserModel &userModel = services().userModel;
    if (const auto &user = userModel.userInfo(); user && user->comment_surplus == 0) {
        setLimitText(QString("今日已发布%1/%2条 充值会员，解锁更多评论权限")
                         .arg(user->comment_used)
                         .arg(user->max_comment.value_or(0)));
        return;
    }
    hideLimit();

    // The request outlives the sheet, since a comment counts against the quota either way.
    const auto completion = [sheet = QPointer(this), &userModel, text](const Answer &answer) {
        if (!answer.accepted())
            return;
        userModel.edit([](UserInfoModel &user) {
            using Limits = std::numeric_limits<qint64>;
            // Each comparison counts as 1 or 0, so the step is left out at the type's limit, where
            // it would overflow. A surplus of 3 with 7 used becomes 2 with 8 used.
            user.comment_surplus -= user.comment_surplus > Limits::min();
            user.comment_used += user.comment_used < Limits::max();
        });
        // The quota above is adjusted in any case; only the list and the signal need the sheet to
        // be there still.
        if (sheet) {
            sheet->m_models.refresh();
            emit sheet->posted(text);
        }
    };
    m_posting = services().sender.send(HomePageApi::Commentvideo(kModule, m_videoId, text, 0), &userModel,
                                       completion);
}

void QVX_CommentsMController::goUserCenter(int row)
{
    const VideoCommentModel *comment = m_models.at(row);
    if (!comment || !comment->user)
        return;
    route::Author author{.simuser = *comment->user};
    // Binds the commenter's code in front, so the author page reports just the new follow state.
    if (m_followChanged)
        author.followChanged = std::bind_front(m_followChanged, author.simuser.code.value_or(QString()));
    // Set and announced before close(), so the view already knows how to leave when closing
    // begins.
    m_leavesAtOnce = true;
    emit leavesAtOnceChanged();
    close();
    navigator().push(author);
}

void QVX_CommentsMController::setLimitText(const QString &text)
{
    m_limitText = text;
    emit limitTextChanged();
}

} // namespace fenniq
