/*
 * Runs the chat page against the demo service from both ends: tests tap and type in a client, then
 * read its rows and the server's coins and messages, or push encrypted frames as the server would.
 * Rows come from the history request, from the user's own sends and from pushed frames, and a sent
 * row stays pending until an echo with its id confirms it. open() waits for a live connection, so
 * tests of a page that cannot connect push the page themselves. A fault is registered before the
 * action whose request it is meant for.
 */
#include "ChatJourney.h"
#include "support/journey/AnimationClock.h"
#include "support/journey/Drawing.h"
#include "support/journey/Items.h"
#include "ui/pictures/Picture.h"

#include "features/messages/chat/HMW_BuyChatController.h"
#include "features/payments/purchase/QVX_MyWalletControlller.h"

#include <QEasingCurve>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

using namespace std::chrono_literals;

namespace fenniq::test {
namespace {

using demo::ChatMessage;
using demo::Fault;
using testing::ElementsAre;

constexpr auto kHistory = "/app/api/log/user/record";
constexpr auto kOffline = "聊天已断线，正在重连";

QSslConfiguration selfSigned()
{
    EVP_PKEY *key = EVP_EC_gen("P-256");
    X509 *cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME *name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    // Signing comes last, because the signature covers the fields set above.
    X509_sign(cert, key, EVP_sha256());

    // Runs an OpenSSL PEM writer into a memory BIO and returns the text. The data pointer belongs
    // to the BIO, so the bytes are copied before it is freed.
    const auto pem = [](auto write) {
        BIO *bio = BIO_new(BIO_s_mem());
        write(bio);
        char *data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        QByteArray text(data, size);
        BIO_free(bio);
        return text;
    };
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(pem([&](BIO *bio) { PEM_write_bio_X509(bio, cert); })));
    config.setPrivateKey(QSslKey(
        pem([&](BIO *bio) { PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); }),
        QSsl::Ec));
    // Qt has parsed its own copies from the PEM text, and the certificate holds its own reference
    // to the key, so both can go, in either order.
    X509_free(cert);
    EVP_PKEY_free(key);
    return config;
}

class Chat : public ChatJourney {
protected:
    // Opens the chat with `peer` and returns its rows once the HUD is gone and the server lists
    // the client as online. It does not wait for the history, so a test that depends on that must
    // wait for it. A timeout is reported with EXPECT, as ASSERT cannot be used in a function that
    // returns a value. The rows come from the page, so they are for use while it is open.
    Conversation &open(Client &client, const QString &peer)
    {
        auto *page = client.navigator().push<HMW_BuyChatController>(route::Chat{peer, "对方"});
        EXPECT_TRUE(
            waitUntil([&] { return !client.showsHud() && server.online().contains(client.userCode()); }));
        return *page->rows();
    }

    static void say(Client &client, const QString &text)
    {
        client.type("messageField", text);
        client.tap("发送");
    }

    // Gives the rows in order as plain strings, with "picture" for an image, so that one
    // comparison covers content, order and duplicates.
    static QStringList textsOf(const Conversation &rows)
    {
        QStringList texts;
        for (const HMW_MsgPayload &row : rows.items())
            texts.append(row.isImage() ? "picture" : row.text);
        return texts;
    }

    // Builds what the server sends for a message: its record with a session id, wrapped as the
    // result of a code 200 and encrypted with the chat key. The session id is what ties an echo to
    // a pending row, whose `time` holds the same id.
    static QString frameOf(const ChatMessage &message, const QString &sessionId = "1704074400000")
    {
        QJsonObject result = message.record();
        result["session_id"] = sessionId;
        return demo::wire::encrypt(QJsonObject{{"code", 200}, {"result", result}}, demo::wire::chatKey);
    }

    void push(const ChatMessage &message) { server.push(app.userCode(), frameOf(message)); }

    // Puts a picture into the album and picks it through the page's own menu. Its 300 by 200
    // pixels give the aspect ratio of 1.5 that the full view is checked for.
    void sendFromAlbum()
    {
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        ASSERT_TRUE(app.services().platform.album->save(photo));
        app.tap("添加图片");
        app.tap("相册");
        app.tap("albumEntry");
    }
};

TEST_F(Chat, TwoClientsExchangeTextAndAPictureInOrderAndOnceEach)
{
    Client other(service);
    other.start();
    const Conversation &mine = open(app, other.userCode());
    const Conversation &theirs = open(other, app.userCode());
    // Both histories are asked for before anyone speaks, so that a late request cannot bring the
    // new messages a second time.
    ASSERT_SOON(service.count(kHistory) == 2);

    say(app, "<b>你好</b>");
    ASSERT_SOON(other.shows("<b>你好</b>"));
    EXPECT_EQ(app.textOf("messageField"), "");
    say(other, "在呢");
    ASSERT_SOON(app.shows("在呢"));

    // Holding the upload keeps the row pending long enough to be seen and drawn.
    service.faults().once("/uploader.php", Fault::hold());
    sendFromAlbum();
    ASSERT_SOON(app.shows("pending") && service.count("/uploader.php") == 1);
    app.screenshot("chat-pending");
    service.faults().release();
    ASSERT_SOON(!app.shows("pending") && other.shows("chatPicture"));

    EXPECT_THAT(textsOf(mine), ElementsAre("<b>你好</b>", "在呢", "picture"));
    EXPECT_EQ(textsOf(theirs), textsOf(mine));
    EXPECT_EQ(theirs.items().last().imgUrl, mine.items().last().imgUrl);
    EXPECT_EQ(service.requests("/uploader.php").last().parameters["app_name"], "quelb");
    // The text and the picture cost 2 coins each, so 100 becomes 96 on the server, while the
    // client's own figure stays as it was.
    EXPECT_EQ(service.world()->account(app.userCode())->coins, 96);
    EXPECT_EQ(app.services().userModel.user().coins, 100);

    other.tap("chatPicture");
    ASSERT_SOON(other.item("fullImageView")->property("aspectRatio") == 1.5);
    other.settle();
    other.tapAt({195, 420});
    ASSERT_SOON(!other.shows("fullImageView"));
    other.tap("back");
    // Leaving the page ends that client's connection, and the other one stays.
    ASSERT_SOON(server.online() == QStringList{app.userCode()});
}

TEST_F(Chat, APictureGrowsFromItsRowToTheWindowAndBackInHalfASecondEach)
{
    open(app, "DEMO02");
    push(ChatMessage::image("DEMO02", app.userCode(),
                            service.url(demo::Host::Pictures, "/pictures/avatar/1.jpg")));
    ASSERT_SOON(app.shows("chatPicture"));
    app.settle();
    QQuickItem *picture = app.item("chatPicture");
    // The named item is the frame, and the picture inside it has the loading state. Its colour can
    // be sampled only once it is ready.
    const auto *shownPicture = picture->findChild<Picture *>();
    ASSERT_SOON(shownPicture->status() == Picture::Ready);
    const QRectF small = picture->mapRectToScene(QRectF({}, picture->size()));
    constexpr auto kFrame = 16ms;
    constexpr double kTime = 500;
    AnimationClock clock;
    clock.step(250ms); // The row's picture fades in as it arrives.
    // The middle of the picture, which stays the middle of the frame as it grows.
    const QImage before = app.grab();
    // A grab is in device pixels and the scene in points, hence the factor. The sample must be
    // clearly lighter than black, or the later checks could not tell the picture from its ground.
    const QRgb middle = before.pixel((small.center() * before.devicePixelRatio()).toPoint());
    ASSERT_GT(channelDifference(middle, qRgb(0, 0, 0)), 60) << "the picture is not black itself";
    const QRectF full({}, app.window().size());
    // Follows the black frame for one move, and compares how far it has gone from the row's picture to the
    // window, by its width, with the curve.
    const auto follow = [&](bool growing) {
        // With frames of 16 ms and a limit of 484 ms the loop takes 31 samples, from 0 to 480 ms.
        // Each is taken before the clock moves, so the first shows the very start.
        QList<std::pair<double, double>> seen; // Milliseconds, and the share of the way.
        for (int step = 0; step * kFrame.count() < kTime - kFrame.count(); ++step) {
            // Found without waiting for the slide to end, as the clock holds it.
            if (QQuickItem *frame = itemsNamed(app.window().contentItem(), "fullImageFrame").value(0)) {
                const QRectF box = frame->mapRectToScene(QRectF({}, frame->size()));
                // The share is 0 at the row's width and 1 at the window's. At 0.5 the top should
                // have covered half its way too, and so lie at half of the row's top.
                const double share = (box.width() - small.width()) / (full.width() - small.width());
                seen.append({double(step * kFrame.count()), share});
                EXPECT_NEAR(box.top(), small.top() * (1 - share), 1) << "its top keeps pace with its width";
                const QImage shown = app.grab();
                // Two points in from the corner lies the ground, beside the picture.
                const QPoint inside = (box.topLeft() + QPointF(2, 2)).toPoint() * shown.devicePixelRatio();
                EXPECT_LE(channelDifference(shown.pixel(inside), qRgb(0, 0, 0)), 8) << "its ground is black";
                if (growing) {
                    const QPoint centre = (box.center() * shown.devicePixelRatio()).toPoint();
                    EXPECT_LE(channelDifference(shown.pixel(centre), middle), 24)
                        << "the picture is in it from its first frame, at " << step * kFrame.count() << " ms";
                }
            }
            clock.step(kFrame);
        }
        EXPECT_GT(seen.size(), 20) << "the frame is there all the way";
        EXPECT_LT(strayFrom(seen, easedInOut, kTime, growing ? 0 : 1, growing ? 1 : 0), 0.01)
            << "it " << (growing ? "grows" : "shrinks") << " slow at both ends in " << kTime << " ms, not as "
            << testing::PrintToString(seen);
    };
    app.tap("chatPicture");
    // The viewer may wait a moment for the picture at its size, but not for the clock.
    ASSERT_SOON(!itemsNamed(app.window().contentItem(), "fullImageFrame").isEmpty());
    follow(true);
    // The 31 steps of the growth end at 496 ms, and three more bring it to 544, past the end of
    // the move.
    for (int step = 0; step < 3; ++step)
        clock.step(kFrame);
    app.screenshot("chat-picture-full", app.grab());
    app.tapAt({195, 420});
    follow(false);
    ASSERT_SOON(!app.shows("fullImageFrame"));
}

TEST_F(Chat, HistoryComesBeforeLiveRows)
{
    // The held answer forces the awkward order: the live row is already shown when the two older
    // ones arrive, and they must still go above it.
    service.faults().once(kHistory, Fault::hold());
    const Conversation &rows = open(app, "DEMO02");
    push(ChatMessage::text("DEMO02", app.userCode(), "live"));
    ASSERT_SOON(app.shows("live"));
    service.faults().release();
    ASSERT_SOON(rows.count() == 3);
    EXPECT_THAT(textsOf(rows),
                ElementsAre("极光那条太美了，等了多久？", "整整四个晚上，不过很值得！", "live"));
}

TEST_F(Chat, RowsAndBarsHaveTheirHeights)
{
    open(app, "DEMO02");
    // The two history rows have to be in first, so that the count of 4 below means that both
    // pushed messages are shown.
    ASSERT_SOON(app.count("chatRow") == 2);
    const QString longText = QString("一段很长的话，").repeated(12);
    const QString picture = service.url(demo::Host::Pictures, "/pictures/avatar/1.jpg");
    push(ChatMessage::text("DEMO02", app.userCode(), longText));
    push(ChatMessage::image("DEMO02", app.userCode(), picture));
    ASSERT_SOON(app.count("chatRow") == 4);
    app.screenshot("chat-rows");

    // Climbs from an item to the row that contains it, and gives null if there is none.
    const auto rowOf = [](QQuickItem *item) {
        while (item && item->objectName() != "chatRow")
            item = item->parentItem();
        return item;
    };
    // Bubbles take the window's width less 142. A window 390 wide, for example, gives 248, a
    // picture 165 high (248 * 2 / 3, rounded) and a picture row of 46 + 165 + 15 = 226.
    const qreal textWidth = app.window().width() - 142;
    QQuickItem *words = app.item(longText);
    EXPECT_EQ(words->width(), textWidth);
    // The text has to wrap, or the row's height would say nothing about following its content.
    EXPECT_GT(words->property("lineCount").toInt(), 2);
    EXPECT_EQ(rowOf(words)->height(), words->property("contentHeight").toReal() + 46);

    QQuickItem *frame = app.item("chatPicture");
    const qreal pictureHeight = std::round(textWidth * 2 / 3);
    EXPECT_EQ(frame->size(), QSizeF(textWidth, pictureHeight));
    EXPECT_EQ(rowOf(frame)->height(), 46 + pictureHeight + 15);
    EXPECT_EQ(app.item("chatInput")->height(), 49);
    QQuickItem *title = app.item("对方");
    EXPECT_EQ(title->property("font").value<QFont>().pixelSize(), 16);
    EXPECT_EQ(title->parentItem()->parentItem()->height(), 20 + 36); // The bar, below a status bar of 20.
}

TEST_F(Chat, TooFewCoinsSendNoTextAndKeepTheDraft)
{
    const Conversation &rows = open(app, "DEMO08");
    // Both sides are set to 1 coin, below the price of 2, so the client's figure and the server's
    // agree at the first refusal.
    service.world()->me().coins = 1;
    app.services().userModel.edit([](UserInfoModel &user) { user.coins = 1; });
    say(app, "草稿");
    ASSERT_SOON(app.shows("你的金币余额不足，每次需要2金币，请购买金币"));
    app.tap("购买金币");
    ASSERT_SOON(app.top<QVX_MyWalletControlller>());
    app.tap("back");
    EXPECT_EQ(app.textOf("messageField"), "草稿");
    EXPECT_TRUE(rows.isEmpty());

    // A payment that is credited late costs one more refusal, and no restart.
    ASSERT_SOON(app.services().sender.isIdle());
    service.world()->me().coins = 2;
    // The client still believes in 1 coin and refuses again, but this has it fetch the balance.
    // Once it knows of the 2 coins and the dialog is dismissed, the next tap sends the same draft
    // and leaves 0.
    app.tap("发送");
    ASSERT_SOON(app.services().userModel.user().coins == 2);
    app.tap("放弃");
    app.tap("发送");
    ASSERT_SOON(rows.count() == 2); // With the sample author's reply.
    EXPECT_EQ(service.world()->me().coins, 0);
}

TEST_F(Chat, APictureGoesWhateverTheBalanceTheClientKnows)
{
    // Only the server knows the balance of the moment; a picture is sent without asking the client's.
    const Conversation &rows = open(app, "DEMO08");
    ASSERT_SOON(app.services().sender.isIdle()); // The history is in.
    // Only the client's figure drops to 1. The server still has 100, which is why the picture goes
    // through and 98 remain.
    app.services().userModel.edit([](UserInfoModel &user) { user.coins = 1; });
    app.type("messageField", "草稿");
    sendFromAlbum();
    const auto isPicture = [](const HMW_MsgPayload &row) { return row.isImage(); };
    ASSERT_SOON(rows.indexOf(isPicture) >= 0 && rows.at(rows.indexOf(isPicture))->sent);
    EXPECT_FALSE(app.shows("金币不足"));
    EXPECT_EQ(rows.at(rows.indexOf(isPicture))->text, "草稿") << "the draft shows with the picture";
    EXPECT_EQ(app.textOf("messageField"), "草稿") << "and stays in the field, unsent";
    const auto world = service.world();
    EXPECT_EQ(world->me().coins, 98);
    // The stored message is looked up by sender and receiver, to see that the draft shown in the
    // row was not sent along with the picture.
    const QList<demo::ChatMessage> &sent = world->state<demo::Chats>().messages;
    const auto mine = std::ranges::find_if(sent, [&](const demo::ChatMessage &message) {
        return message.from == app.userCode() && message.to == "DEMO08";
    });
    ASSERT_NE(mine, sent.end());
    EXPECT_EQ(mine->type, "image");
    EXPECT_FALSE(mine->content.contains("草稿"));
}

TEST_F(Chat, ResumesWhenTheServerReturns)
{
    server.setDown(true);
    // The page is pushed directly, as open() would wait for a connection that cannot come. The HUD
    // must give way after the failed attempt all the same.
    auto *page = app.navigator().push<HMW_BuyChatController>(route::Chat{"DEMO08"});
    EXPECT_TRUE(app.showsHud());
    ASSERT_SOON(!app.showsHud());
    say(app, "还在吗");
    EXPECT_TRUE(app.toasted(kOffline, ToastKind::Warning));
    EXPECT_TRUE(page->rows()->isEmpty());

    // First after a failed attempt, then after a lost connection.
    for (const char *greeting : {"回来了", "又回来了"}) {
        server.setDown(true);
        ASSERT_SOON(server.online().isEmpty());
        server.setDown(false);
        ASSERT_SOON(!server.online().isEmpty());
        push(ChatMessage::text("DEMO08", app.userCode(), greeting));
        ASSERT_SOON(app.shows(greeting));
    }
    // The draft refused while offline is still in the field. It becomes the row at index 2, after
    // the two greetings, and the reply makes 4.
    app.tap("发送");
    ASSERT_SOON(page->rows()->count() == 4);
    EXPECT_EQ(page->rows()->at(2)->text, "还在吗");
    EXPECT_TRUE(page->rows()->at(2)->sent);
}

TEST_F(Chat, TheConnectionIsCheckedBeforeTheTextAndOnlyAnEmptyFieldIsRefused)
{
    const Conversation &rows = open(app, "DEMO08");
    say(app, "第一条");
    ASSERT_SOON(rows.count() == 2 && rows.items().first().sent); // With the sample author's reply.

    // Emptied by the page, the field keeps its button, which hands the empty text on.
    server.setDown(true);
    ASSERT_SOON(server.online().isEmpty());
    // The field is empty and the connection is gone, so both complaints would apply. Only the one
    // about the connection may appear, which fixes the order of the two checks.
    app.tap("发送");
    EXPECT_TRUE(app.toasted(kOffline, ToastKind::Warning));
    EXPECT_FALSE(app.toasted("请输入内容"));
    server.setDown(false);
    ASSERT_SOON(!server.online().isEmpty());
    app.tap("发送");
    EXPECT_TRUE(app.toasted("请输入内容", ToastKind::Warning));
    EXPECT_EQ(rows.count(), 2);

    // A single space counts as text. The reply may be in already, so the wait takes 3 rows or more
    // and the check looks at index 2.
    say(app, " ");
    ASSERT_SOON(rows.count() >= 3);
    EXPECT_EQ(rows.items().at(2).text, " ");
}

TEST_F(Chat, ASocketThatCannotConnectMakesASendSaySo)
{
    // A secure server whose certificate nobody vouches for.
    QSslServer refused;
    refused.setSslConfiguration(selfSigned());
    ASSERT_TRUE(refused.listen(QHostAddress::LocalHost));
    // The address must be replaced before the page opens, as the page connects when it is pushed.
    app.services().appInfo.app_sysMsg->ws_url = QString("wss://127.0.0.1:%1").arg(refused.serverPort());
    auto *page = app.navigator().push<HMW_BuyChatController>(route::Chat{"DEMO08"});
    ASSERT_SOON(!app.showsHud());
    say(app, "有人吗");
    ASSERT_SOON(app.toasted(kOffline, ToastKind::Warning));
    EXPECT_TRUE(page->rows()->isEmpty());
}

TEST_F(Chat, BackWorksWhileTheServerKeepsItWaiting)
{
    // Takes the TCP connection but does not answer the WebSocket handshake, which leaves the
    // socket between connecting and open.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    app.services().appInfo.app_sysMsg->ws_url = QString("ws://127.0.0.1:%1").arg(silent.serverPort());
    app.navigator().push(route::Chat{"DEMO08"});
    // A pending connection shows that the attempt has begun, so going back interrupts it and does
    // not merely precede it.
    ASSERT_SOON(silent.hasPendingConnections());
    EXPECT_TRUE(app.showsHud());

    app.tap("back");
    ASSERT_SOON(!app.top<HMW_BuyChatController>() && !app.showsHud());
}

TEST_F(Chat, AfterAChangeOfAccountTheNewOneSpeaksAndPays)
{
    const QString before = app.userCode();
    open(app, "DEMO08");
    app.tap("back");

    service.world()->account("DEMO03")->coins = 10;
    // The account changes while no chat is open. The refresh then brings the new user code, which
    // has to be known before the chat is opened again.
    EXPECT_TRUE(app.signInAs("DEMO03"));
    app.services().session.refreshUserInfo();
    ASSERT_SOON(app.userCode() == "DEMO03");

    open(app, "DEMO08");
    say(app, "换了账号");
    ASSERT_SOON(app.shows("换了账号") && !app.shows("pending"));
    // The new account alone is online, so nothing is left speaking for the old one. The text costs
    // it 2 of its 10 coins, and the old account keeps its 100.
    ASSERT_SOON(server.online() == QStringList{"DEMO03"});
    EXPECT_EQ(service.world()->account("DEMO03")->coins, 8);
    EXPECT_EQ(service.world()->account(before)->coins, 100);
}

TEST_F(Chat, OnlyThePeersFramesShowAndOnlyTheUsersEchoConfirms)
{
    const Conversation &rows = open(app, "DEMO08");
    ASSERT_SOON(app.services().sender.isIdle()); // The history is in.
    QSignalSpy scrolls(app.top<HMW_BuyChatController>(), &HMW_BuyChatController::lastRowWanted);
    const QString me = app.userCode();
    service.world()->me().coins = 0; // The server refuses, so the row stays pending.
    say(app, "mine");
    // The pending row's id. Several frames below carry it too, so that a match by id alone would
    // confirm the row wrongly.
    const QString id = rows.items().first().time;

    // The first three cannot be read as messages: a bare word, broken JSON and a frame cut to 64
    // characters. The next four have the wrong sender or receiver. The peer's comes last, so once
    // it shows, those before it have been handled.
    for (const QString &frame :
         {QString("pong"), QString("{"), frameOf(ChatMessage::text("DEMO08", me, "cut")).left(64),
          frameOf(ChatMessage::text("DEMO01", me, "stranger"), id),
          frameOf(ChatMessage::text("DEMO01", "DEMO02", "overheard"), id),
          frameOf(ChatMessage::text(me, "DEMO01", "elsewhere")),
          frameOf(ChatMessage::text(me, "", "to nobody"), id),
          frameOf(ChatMessage::text("DEMO08", me, "peer"), id)})
        server.push(me, frame);
    ASSERT_SOON(app.shows("peer"));
    EXPECT_TRUE(app.shows("pending"));
    EXPECT_EQ(scrolls.count(), 2); // For the peer's message and the user's echo; the others leave the list.
    server.push(me, frameOf({"DEMO08", me}));
    ASSERT_SOON(scrolls.count() == 3); // The peer's acknowledgement scrolls it to the end too.

    // An echo with another id neither confirms the pending row nor adds one. The next has the
    // right id and no content, and confirms it.
    server.push(me, frameOf(ChatMessage::image(me, "DEMO08", "x"), "1"));
    server.push(me, frameOf({me, "DEMO08"}, id));
    ASSERT_SOON(!app.shows("pending"));
    EXPECT_THAT(textsOf(rows), ElementsAre("mine", "peer"));
    // The peer's row has the same id as the user's, and both stay: equal ids do not merge rows of
    // different senders.
    EXPECT_EQ(rows.items().last().time, id);
}

TEST_F(Chat, APeersPictureGetsTheHeaderOnlyOnTheServicesHosts)
{
    open(app, "DEMO08");
    // Pushes a picture whose address has its host replaced, and returns the headers of its first
    // request. Both hosts lead to this machine, so they differ in name only. Each call needs a
    // number of its own, or an earlier request for the same path would be counted.
    const auto headersFor = [&](int number, const QString &host) {
        QUrl url(service.world()->urls.avatar(number));
        url.setHost(host);
        push(ChatMessage::image("DEMO08", app.userCode(), url.toString()));
        EXPECT_TRUE(waitUntil([&] { return service.count(url.path()) > 0; }));
        return service.requests(url.path()).value(0).headers;
    };
    EXPECT_TRUE(headersFor(901, "127.0.0.1").contains("x-image"));
    EXPECT_FALSE(headersFor(902, "localhost").contains("x-image"));

    // The second picture is the one from the other host, and the full view must keep to the same
    // rule as the row.
    app.tap("chatPicture", 1);
    EXPECT_EQ(app.item("fullImageView")->property("withHeader"), false);
}

TEST_F(Chat, ARefusedHistoryOrUploadIsTold)
{
    service.faults().once(kHistory, Fault::refuse(400, "记录不可用"));
    service.faults().once("/uploader.php", Fault::refuse(400, "图片太大"));
    open(app, "DEMO08");
    app.tap("添加图片");
    app.tap("相机");
    // The shutter is tapped only once the camera has delivered a frame.
    ASSERT_SOON(app.camera.frames > 0);
    app.tap("shutter");
    app.tap("使用照片");
    ASSERT_SOON(app.toasted("记录不可用", ToastKind::Error) && app.toasted("图片太大", ToastKind::Error));
    EXPECT_EQ(service.world()->me().coins, 100);

    // Taken, but without an address: nothing is sent, nothing is said, and the row waits.
    service.faults().once("/uploader.php", Fault::data(QJsonObject{{"link_url", 7}}));
    sendFromAlbum();
    ASSERT_SOON(service.count("/uploader.php") == 2 && app.services().sender.isIdle());
    app.settle();
    EXPECT_FALSE(app.toasted("图片上传失败"));
    // The refused picture and the one without an address both wait, and neither has cost a coin.
    EXPECT_EQ(app.count("pending"), 2);
    EXPECT_EQ(service.world()->me().coins, 100);
}

TEST_F(Chat, WithoutACameraTheCameraChoiceSaysSo)
{
    app.camera.isPresent = false;
    open(app, "DEMO08");
    app.tap("添加图片");
    app.tap("相机");
    ASSERT_SOON(app.toasted("没有可用的相机", ToastKind::Warning));
    EXPECT_FALSE(app.shows("shutter"));
}

} // namespace
} // namespace fenniq::test
