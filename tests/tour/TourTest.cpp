#include "Tourist.h"

#include "core/Files.h"
#include "service/LaunchAd.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace fenniq::test {
namespace {

/// The views of all controllers, read from the program's own resources: the files that take a controller and
/// that no other file places.
QSet<QString> allViews()
{
    static const QRegularExpression takesController(R"(^    required property \w+ controller$)",
                                                    QRegularExpression::MultilineOption);
    QSet<QString> views;
    QString allSources;
    for (QDirIterator files(":/qt/qml/Fenniq", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString source = readFile(files.next()).value();
        allSources += source;
        if (source.contains(takesController))
            views.insert(files.filePath().section('/', -2).chopped(4));
    }
    views.removeIf([&](const QString &view) {
        return allSources.contains(QRegularExpression(QString(R"(\s%1 \{)").arg(view.section('/', 1))));
    });
    return views;
}

class Tour : public Tourist {
protected:
    void onArrival(const Stop &stop) override
    {
        // Many branches set out from the same tab.
        if (isSettingOut() && seen.contains(stop.view))
            return;
        ASSERT_SOON(!app.shows("webProgress"));
        if (stop.lookAround) {
            ASSERT_NO_FATAL_FAILURE(stop.lookAround(app));
        }
        if (qEnvironmentVariableIsSet("FENNIQ_SCREENSHOTS")) {
            ASSERT_SOON(!app.showsToast());
        }
        record(stop.name);
    }

    void record(const QString &name)
    {
        seen += shownViews();
        app.screenshot(QString("%1-%2").arg(++stops, 3, 10, QChar('0')).arg(name));
    }

    /// The views that come before the tab bar.
    void watchLaunches()
    {
        withdrawUpdate();
        service.faults().always("/ping", demo::Fault::hold());
        app.launch();
        ASSERT_SOON(app.shows("splash"));
        record("launch");
        service.faults().clear();

        // One launch learns of an advertisement and the next shows it.
        service.world()->offerLaunchAdvert("webp");
        app.launch();
        ASSERT_SOON(LaunchAd::stored(*app.services().platform.defaults));
        app.launch();
        // Once it has faded in, it counts down.
        ASSERT_SOON(app.shows("advertisement") && app.shows("skipAdvertisement"));
        record("launch-advertisement");
    }

    QSet<QString> seen;
    int stops = 0;
};

TEST_F(Tour, OpensEveryPage)
{
    for (const Stop &branch : itinerary())
        ASSERT_NO_FATAL_FAILURE(walk(branch));
    ASSERT_NO_FATAL_FAILURE(watchLaunches());

    seen.insert("Ui/SharePoster"); // It saves itself and goes at once.
    seen.insert("Test/EmptyPage"); // The harness's own.
    EXPECT_EQ((allViews() - seen).values().join(' ').toStdString(), "") << "these are not on the itinerary";
}

} // namespace
} // namespace fenniq::test
