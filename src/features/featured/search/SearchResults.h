#pragma once

#include "ui/lists/PagedList.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// One tab of the results page. It asks for its hits whenever it is shown without any.
class SearchResults : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the results page")
    Q_PROPERTY(fenniq::PagedListBase *hits READ hits CONSTANT)

public:
    using QVX_BaseViewController::QVX_BaseViewController;

    virtual PagedListBase *hits() = 0;
    Q_INVOKABLE virtual void openHit(int row) = 0;

protected:
    /// For `Paging::onAnswer`. The search also refuses with code 200 and no data.
    decltype(Paging::onAnswer) toastingRefusals() const;

private:
    void viewWillAppear() override { hits()->loadIfEmpty(); }
};

class QVX_SearchVideoController : public SearchResults {
public:
    QVX_SearchVideoController(Context &context, const QString &searchKey);

    PagedListBase *hits() override { return &m_videos; }
    void openHit(int row) override;

private:
    PagedList<HomeVideoModel> m_videos;
};

class QVX_SearchKWController : public SearchResults {
public:
    QVX_SearchKWController(Context &context, const QString &searchKey);

    PagedListBase *hits() override { return &m_kws; }
    void openHit(int row) override;

private:
    PagedList<QJsonObject> m_kws; ///< As the service sent them, which is how the tag's page takes them.
};

class QVX_SearchUserController : public SearchResults {
public:
    QVX_SearchUserController(Context &context, const QString &searchKey);

    PagedListBase *hits() override { return &m_users; }
    void openHit(int row) override;

private:
    PagedList<SearchUserModel> m_users;
};

} // namespace fenniq
