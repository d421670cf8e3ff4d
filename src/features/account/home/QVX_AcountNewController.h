#pragma once

#include "features/account/home/QVX_AcountNewHeaderView.h"
#include "ui/paging/VCPageController.h"

namespace fenniq {

class AccountList;

/// The account tab: the user's record and the ways into everything that is theirs, above their videos.
class QVX_AcountNewController : public fenniq::VCPageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("One of the tabs")
    Q_PROPERTY(fenniq::QVX_AcountNewHeaderView header READ header NOTIFY userChanged)
    Q_PROPERTY(QString inviteText READ inviteText NOTIFY userChanged)

public:
    enum HeaderAction { Home, Follows, Login, Profile, MyTags, Settings, VipCentre, Wallet };
    Q_ENUM(HeaderAction)

    enum GridItem { Withdrawal, Promotion, Works, Levels, Tasks, IdentityCard, Exchange, CustomerService };
    Q_ENUM(GridItem)

    explicit QVX_AcountNewController(Context &context);

    QVX_AcountNewHeaderView header() const { return m_header; }
    QString inviteText() const;

    Q_INVOKABLE void handleHeaderAction(HeaderAction action);
    Q_INVOKABLE void handleItemClick(GridItem item);
    /// The creator banner.
    Q_INVOKABLE void shangchuan();
    /// A tap on the share bar, and a long press.
    Q_INVOKABLE void gotoShar();
    Q_INVOKABLE void copyCode();
    Q_INVOKABLE void requestUserInfo();

signals:
    void userChanged();

private:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void showUser();
    void forgetAccount();
    void updateStripTitles();
    void checkIDCardReminder();
    AccountList *listAt(int index) const;

    /// Pushes a page from which the user returns to the list as it was.
    template <class Page = void>
    void pushKeepingList(const auto &...route);

    QVX_AcountNewHeaderView m_header;
    QString m_shownCode;
    bool m_isNew = true; ///< The next appearance asks for the user's record.
    bool m_hasReminded = false;
};

} // namespace fenniq
