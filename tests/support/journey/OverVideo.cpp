/*
 * Checks the items laid over a video in two steps, repeated for up to five seconds: first their
 * properties against the sample world, then, once those agree, their looks on a grab of the
 * window. Both steps leave what they found in variables that outlive the attempts, so the failure
 * message tells of the latest one.
 */
#include "support/journey/OverVideo.h"

#include "core/Formats.h"
#include "support/Wait.h"
#include "support/journey/Drawing.h"
#include "support/journey/Items.h"
#include "ui/pictures/Picture.h"

using namespace std::chrono_literals;

namespace fenniq::test {
namespace {

QString textOf(Client &app, const QString &name)
{
    return app.item(name)->property("text").toString();
}

/// What differs between the items' texts and the video's data; empty when nothing does.
QString wrongTexts(Client &app, const demo::Video &video)
{
    demo::World &world = *app.service().world();
    const demo::Account *author = world.account(video.authorCode);
    QStringList wrong;
    const auto expect = [&](bool holds, const QString &what) {
        if (!holds)
            wrong.append(what);
    };
    // Without an account for the author's code, the text expected is a bare "@".
    expect(textOf(app, "nameLable") == "@" + (author ? author->nick : QString()), "the author's name");
    // Each picture is checked on the window against its own drawing; that drawing follows its source.
    const auto children = app.item("seriesButton")->childItems();
    const auto avatar = std::ranges::find_if(
        children, [](const QQuickItem *child) { return qobject_cast<const Picture *>(child); });
    // The first two conditions guard the dereferences after them, so a missing picture or author
    // counts as a wrong avatar.
    expect(avatar != children.end() && author && (*avatar)->property("source") == author->avatar,
           "the avatar");
    expect(textOf(app, "introLable") == video.title, "the title");
    const QString likes = textOf(app, "favorItemTitle");
    expect(likes == QString::number(video.likes) || likes == formatCount(video.likes), "the likes");
    expect(textOf(app, "commentItemTitle") == formatCount(video.comments.size()), "the comments");
    const bool priced = video.coins > 0;
    // A video of 0 coins must show no price. The text is read only when there is a price, because
    // reading it waits for the item and throws if it never appears.
    expect(app.shows("coinLable") == priced
               && (!priced || textOf(app, "coinLable").contains(QString::number(video.coins))),
           "the price");
    // The button must be there exactly while the author isn't followed.
    expect(app.shows("seriesAddButton") != world.me().follows.contains(video.authorCode),
           "the follow button");
    expect((textOf(app, "favorItem") == "取消点赞") == world.me().likes.contains(video.id), "the like mark");
    return wrong.isEmpty() ? QString() : "wrong " + wrong.join(", ");
}

} // namespace

testing::AssertionResult showsOverVideo(Client &app, qint64 id)
{
    QString wrong;
    testing::AssertionResult drawn = testing::AssertionSuccess();
    const auto right = [&] {
        // The id must belong to a video of the world, since the result is dereferenced at once.
        const demo::Video &video = *app.service().world()->video(id);
        app.settle();
        wrong = wrongTexts(app, video);
        if (!wrong.isEmpty())
            return false;
        QStringList names{"nameLable", "introLable",     "author",
                          "favorItem", "favorItemTitle", "commentItemTitle"};
        if (video.coins > 0)
            names.append("coinLable");
        // The tags of the first row; the others are shrunk to nothing until the caption is expanded.
        for (const qint64 tagId : video.tags) {
            const demo::Tag *tag = app.service().world()->tag(tagId);
            // `shows` looks without waiting, so a tag that isn't there is passed over before
            // `item` could wait for it and throw.
            if (tag && app.shows("tag" + tag->title) && app.item("tag" + tag->title)->scale() == 1)
                names.append("tag" + tag->title);
        }
        // One grab serves all the names. The search stops at the first item that looks wrong,
        // which leaves its message in `drawn`.
        const QImage shown = app.grab();
        return std::ranges::all_of(names, [&](const QString &name) {
            drawn = showsAsItIs(shown, app.item(name));
            return bool(drawn);
        });
    };
    if (waitUntil(right, 5s))
        return testing::AssertionSuccess();
    if (!wrong.isEmpty())
        return testing::AssertionFailure() << "over video " << id << ": " << wrong.toStdString();
    return testing::AssertionFailure() << "over video " << id << ", " << drawn.message();
}

} // namespace fenniq::test
