#pragma once

#include "demo-service/world/Account.h"
#include "demo-service/world/Addresses.h"
#include "demo-service/world/Video.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <typeindex>

namespace fenniq::demo {

/// Everything the service knows. References to accounts, videos and tags stay valid as more are added.
class World {
public:
    Addresses urls;

    // People.
    struct Login {
        QString accountCode;
        QString device;
    };
    std::deque<Account> accounts;    ///< The sample authors come first.
    Account newcomer;                ///< What the account of a new device starts as.
    QHash<QString, QString> devices; ///< Account codes by device code.
    QHash<QString, Login> tokens;    ///< Clear this to let every token expire.

    Account *account(const QString &code);
    /// The account that got a token last, or `newcomer` before any did: the user of a test's client.
    Account &me();
    /// The device's account, which is made on first sight.
    Account &accountOfDevice(const QString &device);
    QString issueToken(const QString &device);
    qint64 fansOf(const Account &account) const;
    qint64 likesOf(const Account &account) const;

    // Content.
    std::deque<Video> videos; ///< Newest first.
    std::deque<Tag> tags;
    bool listsCarryRights = true; ///< When false, a client must fetch each video's details to play it.

    Video *video(qint64 id);
    Tag *tag(qint64 id);
    QList<Video> videosWhere(const std::function<bool(const Video &)> &test) const;
    /// Adds a free video with a new id at the end of the list.
    Video &addVideo(const QString &title, const QString &authorCode, int clip);

    // What a client is told at launch, in wire form.
    QStringList apiLines;
    QString handshake;
    QJsonObject version;
    QJsonObject sys; ///< Endpoints add the addresses of their own servers and pages.
    QJsonObject rule;
    QJsonArray guideLinks; ///< The link tiles of the feed cell.
    QJsonObject launchAdvert;
    QString launchAdvertSeconds = "3";

    bool accepts(const QString &clientHandshake) const;
    void offerLaunchAdvert(const QString &pictureFormat = "jpg");
    void offerNotice(const QString &text = "欢迎体验 Fenniq！这里的视频、用户和金额都是示例。");
    void offerUpdate(bool forced = false, const QString &versionCode = "1.1.0");

    /// A number that nothing else in this world has.
    qint64 nextId() { return ++m_lastId; }

    /// The state that one file of endpoints keeps for itself, made on first use.
    template <typename State>
    State &state()
    {
        std::any &slot = m_states[typeid(State)];
        return slot.has_value() ? std::any_cast<State &>(slot) : slot.emplace<State>();
    }

private:
    QString m_lastSignedIn;
    qint64 m_lastId = 100'000;
    std::map<std::type_index, std::any> m_states;
};

} // namespace fenniq::demo
