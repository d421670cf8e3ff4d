/*
 * Implements the lookups and changes of the service's state, which lives in memory. Issuing a
 * token finds the device's account, or copies it from the `newcomer` template on first sight, and
 * makes it the one that `me()` returns. Fans and likes are summed from the containers when asked
 * for, so only the underlying lists need to be kept right. The offer methods prepare what a client
 * is told at launch.
 */
#include "demo-service/world/World.h"

#include "core/Cipher.h"
#include "demo-service/Wire.h"

#include <QUuid>

namespace fenniq::demo {
namespace {

// A linear search that returns the first match, or null. The pointer goes into the deque itself,
// so changes through it reach the world, and appending more items leaves it valid.
template <typename Item, typename Key>
Item *find(std::deque<Item> &items, Key Item::*member, const Key &key)
{
    const auto found = std::ranges::find(items, key, member);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

Account *World::account(const QString &code)
{
    return find(accounts, &Account::code, code);
}

Account &World::me()
{
    Account *signedIn = account(m_lastSignedIn);
    return signedIn ? *signedIn : newcomer;
}

Account &World::accountOfDevice(const QString &device)
{
    // An unknown device yields an empty code here, which is then looked up like any other.
    if (Account *known = account(devices.value(device)))
        return *known;
    // Derived from the device, so that a client keeps its code when the service starts afresh.
    const QString digest = md5String(device);
    Account &fresh = accounts.emplace_back(newcomer);
    fresh.id = nextId();
    fresh.code = digest.left(6).toUpper();
    if (fresh.nick.isEmpty())
        fresh.nick = "游客" + fresh.code;
    // The card in the template is a prefix that the digest completes; an empty one stays empty.
    if (!fresh.identityCard.isEmpty())
        fresh.identityCard += digest.right(16);
    devices.insert(device, fresh.code);
    return fresh;
}

QString World::issueToken(const QString &device)
{
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    // Must follow accountOfDevice(), which may only now create the account. Earlier tokens of the
    // device stay in `tokens`, so they remain usable.
    m_lastSignedIn = accountOfDevice(device).code;
    tokens.insert(token, {m_lastSignedIn, device});
    return token;
}

qint64 World::fansOf(const Account &account) const
{
    const auto follows = [&](const Account &other) { return other.follows.contains(account.code); };
    return account.otherFans + std::ranges::count_if(accounts, follows);
}

qint64 World::likesOf(const Account &account) const
{
    qint64 likes = 0;
    for (const Video &video : videos)
        likes += video.authorCode == account.code ? video.likes : 0;
    return likes;
}

Video *World::video(qint64 id)
{
    return find(videos, &Video::id, id);
}

Tag *World::tag(qint64 id)
{
    return find(tags, &Tag::id, id);
}

// The result holds copies: changing them doesn't change the world's videos.
QList<Video> World::videosWhere(const std::function<bool(const Video &)> &test) const
{
    QList<Video> found;
    std::ranges::copy_if(videos, std::back_inserter(found), test);
    return found;
}

Video &World::addVideo(const QString &title, const QString &authorCode, int clip)
{
    // Rotates by clip number, so that a list of videos mixes cover formats: clips 2 and 7 get
    // "ceb", clips 4 and 9 "webp".
    static constexpr std::array coverFormats{"jpg", "jpg", "ceb", "jpg", "webp"};
    Video &video = videos.emplace_back();
    video.id = nextId();
    video.title = title;
    video.authorCode = authorCode;
    video.clip = {clip};
    video.cover = urls.cover(clip, coverFormats[size_t(clip) % coverFormats.size()]);
    video.play = urls.play(clip);
    video.published = QDateTime::currentDateTimeUtc();
    return video;
}

bool World::accepts(const QString &clientHandshake) const
{
    // The default handshake is still accepted after `handshake` has been changed.
    return clientHandshake == handshake || clientHandshake == wire::defaultHandshake;
}

void World::offerLaunchAdvert(const QString &pictureFormat)
{
    launchAdvert = {{"title", "示例广告"},
                    {"scheme", "url://"},
                    {"link", urls.pages + "/pages/advert"},
                    {"status", 1},
                    {"cover", urls.poster(6, "把愿望写进夜空\n示例广告", pictureFormat)}};
}

void World::offerNotice(const QString &text)
{
    sys["notice"] = "1";
    sys["app_notice"] = text;
}

void World::offerUpdate(bool forced, const QString &versionCode)
{
    // Only these two keys are written; whatever else `version` holds is kept.
    version["version_code"] = versionCode;
    version["force"] = forced ? 1 : 0;
}

} // namespace fenniq::demo
