#pragma once

#include "support/Wait.h"
#include "support/journey/Journey.h"

#include <QQmlComponent>
#include <QQuickItem>

#include <memory>

namespace fenniq::test {

class AccountJourney : public Journey {
protected:
    static constexpr auto kUserInfo = "/app/api/user/info";

    /// With a phone, the user is not reminded of the identity card.
    AccountJourney() { service.world()->me().phone = "13800138000"; }

    void openAccount()
    {
        app.start();
        app.tap("我的");
        ASSERT_SOON(app.showsTextContaining("邀请码：" + app.userCode()));
    }

    /// Lays the invite table's header, a row and its footer over the top of the account page, which no page
    /// shows, and gives it back; its `taps` lists the tags that the footer reported.
    std::unique_ptr<QObject> showInviteTable()
    {
        QQmlComponent table(app.window().engine());
        table.setData(R"(import QtQuick
            import Fenniq.Account
            Column {
                property alias page: footer.page
                property string taps
                width: 390
                QVX_InviteSectionHeader {}
                QVX_InviteCell {}
                QVX_InviteSectionFooter { id: footer; onButtonClicked: tag => parent.taps += tag + " " }
            })",
                      QUrl("qrc:/InviteTable.qml"));
        std::unique_ptr<QObject> view(
            table.createWithInitialProperties({{"page", QVariant::fromValue(app.navigator().top())}}));
        EXPECT_TRUE(view) << table.errorString().toStdString();
        if (auto *item = qobject_cast<QQuickItem *>(view.get()))
            item->setParentItem(app.item("accountScroller")->parentItem());
        return view;
    }

    void pullToRefresh() { app.dragFrom({195, 200}, {0, 320}); }

    QJsonObject lastParameters(const QString &path) const { return service.requests(path).last().parameters; }
};

} // namespace fenniq::test
