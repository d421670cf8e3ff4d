#include "Tourist.h"

#include <QDirIterator>
#include <QRegularExpression>

namespace fenniq::test {
namespace {

/// The views of all controllers, read from the program's own resources.
QSet<QString> allViews()
{
    static const QRegularExpression takesController(R"(^    required property \w+ controller$)",
                                                    QRegularExpression::MultilineOption);
    QSet<QString> views;
    for (QDirIterator files(":/qt/qml/Fenniq", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && QString(file.readAll()).contains(takesController))
            views.insert(file.fileName().section('/', -2).chopped(4));
    }
    return views;
}

class Tour : public Tourist {
protected:
    void onArrival(const Stop &stop) override
    {
        seen += shownViews();
        if (qEnvironmentVariableIsSet("FENNIQ_SCREENSHOTS")) {
            ASSERT_SOON(!app.showsToast());
        }
        app.screenshot(QString("%1-%2").arg(++stops, 2, 10, QChar('0')).arg(stop.name));
    }

    QSet<QString> seen;
    int stops = 0;
};

TEST_F(Tour, OpensEveryPage)
{
    for (const Stop &branch : itinerary())
        ASSERT_NO_FATAL_FAILURE(walk(branch));

    EXPECT_EQ(QStringList((allViews() - seen).values()).join(' '), "") << "these are not on the itinerary";
}

} // namespace
} // namespace fenniq::test
