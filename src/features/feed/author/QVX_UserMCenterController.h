#pragma once

#include "features/feed/author/QVX_UserCenterHeader.h"
#include "ui/paging/VCPageController.h"

#include <QDeadlineTimer>

namespace fenniq {

class QVX_MCenterVideosController;

/// The author page: a user's public profile above their works.
class QVX_UserMCenterController : public fenniq::VCPageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(fenniq::QVX_UserCenterHeader header READ header NOTIFY headerChanged)
    Q_PROPERTY(QString followTitle READ followTitle NOTIFY headerChanged)

public:
    QVX_UserMCenterController(Context &context, const route::Author &route);

    QVX_UserCenterHeader header() const { return m_header; }
    QString followTitle() const;
    /// False for a moment after each tap, so that a double tap does not undo itself.
    bool takesFollowTap() const { return m_followPause.hasExpired(); }

    Q_INVOKABLE void toggleFollow();
    Q_INVOKABLE void liaotian();

signals:
    void headerChanged();

private:
    void viewDidLoad() override { loadUserData(); }
    void loadUserData();
    void showHeader();
    QString authorCode() const { return m_author.simuser.code.value_or(QString()); }

    const route::Author m_author;
    QVX_UserCenterHeader m_header;
    QVX_MCenterVideosController *m_videosVC;
    QDeadlineTimer m_followPause;
    bool m_followAnswered = false;
};

} // namespace fenniq
