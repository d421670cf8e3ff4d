#pragma once

#include "features/account/home/AccountList.h"

namespace fenniq {

/// One shelf of videos for each flavour tag that the user has collected.
class QVX_FlavorVideosContoller : public fenniq::AccountList {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the account page")

public:
    explicit QVX_FlavorVideosContoller(Context &context);

    PagedListBase *rows() override { return &m_shelves; }

    Q_INVOKABLE void openPlayer(int row, int index);
    Q_INVOKABLE void openTag(int row);
    Q_INVOKABLE void openMyTags() { navigator().push(route::MyTags{}); }

private:
    void replaceVideo(const HomeVideoModel &changed);

    PagedList<KWShowModel> m_shelves;
};

} // namespace fenniq
