/*
 * Declares one list page that serves two kinds of video, told apart by a value fixed at
 * construction. The texts for an empty list depend on that value alone, which is why their
 * properties can be constant.
 */
#pragma once

#include "features/account/home/AccountList.h"

namespace fenniq {

/// The grid of the videos that the user has liked, or has bought.
class QVX_FavorVideosController : public fenniq::AccountList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the account page")
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString emptyAction READ emptyAction CONSTANT)

public:
    enum class Kind { Liked, Purchased };

    QVX_FavorVideosController(Context &context, Kind kind);

    // Points into this object, so the list must not be used after the page is gone.
    PagedListBase *rows() override { return &m_cateModels; }
    QString emptyText() const;
    QString emptyAction() const { return m_kind == Kind::Liked ? "去喜欢" : "去购买"; }

    Q_INVOKABLE void openPlayer(int row);
    Q_INVOKABLE void showHome() { navigator().showTab(Tab::Home); }

private:
    const Kind m_kind;
    PagedList<HomeVideoModel> m_cateModels;
};

} // namespace fenniq
