#pragma once

#include "features/account/tags/FlavourTag.h"
#include "ui/lists/PagedList.h"
#include "ui/navigation/QVX_BaseViewController.h"

#include <QSet>

namespace fenniq {

/// The flavour tags that the user has collected. A row's button removes its tag, or, while another tag
/// waits for a place, gives that one the row's.
class QVX_MyKWController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(fenniq::PagedListBase *kws READ kws CONSTANT)
    Q_PROPERTY(bool replacing READ isReplacing NOTIFY replacingChanged)
    Q_PROPERTY(QString tip READ tip CONSTANT)
    /// Whether the empty view may show: as the last answer left the list, not after a removal.
    Q_PROPERTY(bool showsEmpty MEMBER m_showsEmpty NOTIFY showsEmptyChanged)

public:
    explicit QVX_MyKWController(Context &context);

    PagedListBase *kws() { return &m_kws; }
    bool isReplacing() const { return m_waitReplaceTagId.has_value(); }
    QString tip() const { return kTagLimitText; }

    Q_INVOKABLE void openTag(int row);
    Q_INVOKABLE void shanchu(int row);
    Q_INVOKABLE void moreClick();

signals:
    void replacingChanged();
    void showsEmptyChanged();

private:
    void viewWillAppear() override { m_kws.refresh(); }
    void viewDidDisappear() override { setWaitingTag({}); }
    void setWaitingTag(const std::optional<QString> &id);
    void removeTag(const QString &id);
    void replaceTag(const QString &id);

    PagedList<FlavourTag> m_kws;
    std::optional<QString> m_waitReplaceTagId;
    bool m_showsEmpty = false;
    /// The request toggles, so a second one for the same tag would collect it again.
    QSet<QString> m_removing;
    RequestHandle m_replacement;
};

} // namespace fenniq
