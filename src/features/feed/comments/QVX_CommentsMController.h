#pragma once

#include "ui/lists/PagedList.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The sheet with a video's comments, where the user writes their own within a daily quota.
class QVX_CommentsMController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(fenniq::PagedListBase *models READ models CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    /// Whether the title counts the comments, which sets it in its heavier font.
    Q_PROPERTY(bool counted READ counted NOTIFY titleChanged)
    /// How much of today's quota is used; follows the title.
    Q_PROPERTY(QString quotaText READ quotaText NOTIFY titleChanged)
    /// The offer of membership that covers the input bar; empty while there is none.
    Q_PROPERTY(QString limitText MEMBER m_limitText NOTIFY limitTextChanged)
    /// Handing the user on to their page, the sheet goes without sliding away.
    Q_PROPERTY(bool leavesAtOnce MEMBER m_leavesAtOnce NOTIFY leavesAtOnceChanged)

public:
    QVX_CommentsMController(Context &context, const route::Comments &route);

    PagedListBase *models() { return &m_models; }
    QString title() const;
    bool counted() const { return m_models.total() >= 0; }
    QString quotaText() const;

    Q_INVOKABLE void postComment(const QString &text);
    Q_INVOKABLE void goUserCenter(int row);
    Q_INVOKABLE void hideLimit() { setLimitText({}); }
    Q_INVOKABLE void goVIP() { navigator().present(route::VipCentre{}); }

signals:
    void titleChanged();
    void limitTextChanged();
    void leavesAtOnceChanged();
    /// The service has taken the comment. Until then the text stays in its field.
    void posted(const QString &text);

private:
    void viewDidLoad() override { m_models.refresh(); }
    void setLimitText(const QString &text);

    const QString m_videoId;
    const route::Comments::FollowChanged m_followChanged;
    PagedList<VideoCommentModel> m_models;
    QString m_limitText;
    bool m_leavesAtOnce = false;
    RequestHandle m_posting;
};

} // namespace fenniq
