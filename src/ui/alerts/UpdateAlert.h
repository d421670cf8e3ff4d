/*
 * Exposes one version offer to QML as constant properties, with two actions that differ only in
 * the link they open. Missing texts read as empty strings.
 */
#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// Offers a newer version. When the update is forced, there is no way to close it.
class UpdateAlert : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Shown by the alert manager")
    Q_PROPERTY(QString topImage READ topImage CONSTANT)
    Q_PROPERTY(QString updateTitle READ updateTitle CONSTANT)
    Q_PROPERTY(QString updateInfo READ updateInfo CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(bool forced READ isForced CONSTANT)

public:
    explicit UpdateAlert(Context &context);

    QString topImage() const;
    QString updateTitle() const { return m_info.title.value_or(QString()); }
    QString updateInfo() const { return m_info.remark.value_or(QString()); }
    QString version() const;
    // Only the value 1 forces the update; with 0 or 2 the card can be closed.
    bool isForced() const { return m_info.force == 1; }

    Q_INVOKABLE void updateAction() { openAppLink(m_info.package_path); }
    Q_INVOKABLE void webUpdateAction() { openAppLink(m_info.official_url); }
    void navigationBarDidTapBack() override;

private:
    void openAppLink(const std::optional<QString> &link);

    // Held by value and const, so later changes to the service's info don't reach an open card.
    // The CONSTANT properties rely on this.
    const AppInfo m_info;
};

} // namespace fenniq
