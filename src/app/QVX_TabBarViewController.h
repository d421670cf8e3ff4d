#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

#include <array>

namespace fenniq {

/// The main interface: four tabs, each built when it is first selected, and the creator's button.
class QVX_TabBarViewController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(fenniq::QVX_BaseViewController *selectedPage READ currentChild NOTIFY selectedIndexChanged)

public:
    explicit QVX_TabBarViewController(Context &context);

    int selectedIndex() const { return int(m_selected); }
    Q_INVOKABLE void selectIndex(int index) { select(Tab(index)); }
    Q_INVOKABLE void goRecordViewAction() { navigator().present(route::CreatorCentre{}); }

    void navigationBarDidTapBack() override {}

signals:
    void selectedIndexChanged();

private:
    void select(Tab tab);
    QVX_BaseViewController *makePage(Tab tab) const;

    std::array<QVX_BaseViewController *, 4> m_pages{};
    Tab m_selected = Tab::Home;
};

} // namespace fenniq
