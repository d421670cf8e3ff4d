/*
 * Gives the promotion tests a started app with a signed-in account tab, the service paths they
 * script, and helpers for the steps they repeat. SetUp() changes the account before the app
 * starts, so that the entries are there to tap. After that a test queues its answers, opens a page
 * and uses the helpers to wait, scroll and go back.
 */
#pragma once

#include "core/Text.h"
#include "support/journey/Journey.h"

namespace fenniq::test {

class PromotionJourney : public Journey {
protected:
    using Fault = demo::Fault;

    const QString kHome = "/app/api/publish/home";
    const QString kSignIn = "/app/api/publish/singIn";
    const QString kAgent = "/app/api/publish/agent/info";
    const QString kActivity = "/app/api/publish/time/task";
    const QString kInvites = "/app/api/invite/list";

    void SetUp() override
    {
        service.world()->me().phone = "13800138000"; // Or the account tab would show the identity card.
        app.start();
    }

    void answerOnce(const QString &path, const char *json)
    {
        service.faults().once(path, Fault::data(parseJson(json)));
    }

    void openFromAccountTab(const QString &entry)
    {
        app.tap("我的");
        app.tap(entry);
    }

    /// Waits for the page with that view, such as "SharePage", and goes back from it.
    void expectAndLeave(const QString &view)
    {
        // The guarded pointer turns null if the page is deleted, so the wait below never compares
        // with a dangling address.
        const QPointer<QVX_BaseViewController> page = waitForView(view);
        ASSERT_TRUE(page) << qPrintable(view);
        app.settle();
        app.navigator().back();
        ASSERT_SOON(app.navigator().top() != page);
    }

    QList<int> invitePagesAsked() const
    {
        QList<int> pages;
        for (const auto &request : service.requests(kInvites))
            pages.append(request.parameters["page"].toInt());
        return pages;
    }

    /// Drags the list up until it shows `text`.
    void scrollTo(const QString &list, const QString &text)
    {
        EXPECT_TRUE(waitUntil([&] {
            // Looks before dragging, so a text already on show leaves the list where it is.
            if (!app.shows(text))
                app.drag(list, {0, -200});
            return app.shows(text);
        })) << qPrintable(text);
    }

private:
    QVX_BaseViewController *waitForView(const QString &view)
    {
        const bool isOpen =
            waitUntil([&] { return app.navigator().top()->view().fileName() == view + ".qml"; });
        // Null after a timeout, which the caller reports with the view's name.
        return isOpen ? app.navigator().top() : nullptr;
    }
};

} // namespace fenniq::test
