/*
 * Exercises the sender against a server that misbehaves on purpose: it closes early, redirects,
 * sends too much, trickles or stays silent. Most tests send a request, take the exchange from the
 * server, write an answer by hand and then look at the outcome. Two properties matter throughout:
 * a completion runs after send has returned, and a failed transfer is still reported unless it was
 * cancelled or its owner is gone. Where something must not happen, such as a second request, the
 * test waits for either event and then checks which one came.
 */
#include "service/ServiceFixture.h"
#include "service/api/BlankApi.h"
#include "service/api/FindPageApi.h"
#include "service/api/LoginConfigApi.h"
#include "service/api/MinePageApi.h"
#include "service/api/PublicAddressApi.h"
#include "support/Gzip.h"

#include <QElapsedTimer>
#include <QTimer>

namespace fenniq::test {
namespace {

using namespace std::chrono_literals;
using Sending = ServiceFixture;

/// The warnings that Qt prints while it lives.
class Warnings {
public:
    // Qt takes a plain function as handler, so the state is static and a second instance must not
    // be alive at the same time. The destructor puts the former handler back.
    Warnings() { s_previous = qInstallMessageHandler(&keep); }
    ~Warnings() { qInstallMessageHandler(s_previous); }
    QStringList texts() const { return s_texts; }

private:
    static void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            s_texts << message;
        // Passes the message on, so that it is still printed as usual.
        s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QStringList s_texts;
};

TEST_F(Sending, WithoutAUsableServerFailsAfterTheCallReturns)
{
    // One case has no address at all; the other is a well-formed URL, but not one for HTTP.
    for (const auto &base : {std::optional<QString>(), std::optional<QString>("file:///etc")}) {
        services.prodValue.kProdUrlBase = base;
        const Outcome outcome = send(MinePageApi::UserInfo());
        // No events have been processed since send, so an outcome here would mean that the
        // completion ran inside the call.
        EXPECT_FALSE(outcome->has_value());
        EXPECT_TRUE(await(outcome).failed());
    }
}

TEST_F(Sending, CancelAbortsTheTransferAndDestroysTheCompletion)
{
    // Counts the copies of the completion: each copy of the lambda holds one reference, so a count
    // of 1 means that the sender has destroyed them all.
    auto captured = std::make_shared<int>();
    RequestHandle handle =
        services.sender.send(MinePageApi::UserInfo(), &owner, [captured](const Answer &) { FAIL(); });
    const auto exchange = server.next();
    EXPECT_TRUE(handle.isPending());

    handle.cancel();
    EXPECT_FALSE(handle.isPending());
    EXPECT_EQ(captured.use_count(), 1);
    ASSERT_SOON(!exchange.isConnected());
    // Cancelling a request that is no longer pending must do nothing.
    handle.cancel();
}

TEST_F(Sending, ADeadOwnerLosesItsCompletionButTheAnswerIsStillJudged)
{
    int signOuts = 0;
    QObject::connect(&services.session, &Session::kUserBeenKickedOutNotification, &owner,
                     [&] { ++signOuts; });
    auto captured = std::make_shared<int>();
    {
        // The page is destroyed at the end of this block, while the request is still unanswered.
        // The signal above is tied to the fixture's owner instead, which lives on.
        QObject page;
        services.sender.send(MinePageApi::UserInfo(), &page, [captured](const Answer &) { FAIL(); });
    }
    EXPECT_EQ(captured.use_count(), 1);
    // Code 403 in the answer makes the session announce that the user was signed out, even though
    // nobody is left to receive the answer itself.
    server.next().reply({{"code", 403}});
    ASSERT_SOON(signOuts == 1);
}

TEST_F(Sending, AWithdrawalIsNotRepeatedWhenTheConnectionCloses)
{
    const Outcome outcome = send(FindPageApi::GoWithDraw(1, 100));
    // Closing without a word is a case in which an HTTP client may send the request once more; for
    // a withdrawal that could pay twice.
    server.next().socket->disconnectFromHost();
    // Waits for whichever comes first, the failure or a repeated request; the next line tells them
    // apart.
    ASSERT_SOON(outcome->has_value() || !server.isIdle());
    ASSERT_TRUE(server.isIdle());
    EXPECT_TRUE(await(outcome).failed());
}

TEST_F(Sending, TheTokenFollowsNoRedirectToAnotherOrigin)
{
    registerWith("token");
    // A second server has another port and therefore counts as another origin.
    ScriptedServer other;
    const Outcome outcome = send(LoginConfigApi::updateVersion());
    server.next().reply(302, {}, "Location: /moved\r\n");
    // Taking this second request proves that the redirect within the same origin was followed; the
    // one to the other server must end the request.
    server.next().reply(302, {}, "Location: " + other.address().toUtf8() + "/\r\n");
    ASSERT_SOON(outcome->has_value() || !other.isIdle());
    ASSERT_TRUE(other.isIdle());
    EXPECT_TRUE(await(outcome).failed());
}

TEST_F(Sending, APlainAnswerCountsWithAnyStatusButOnlyWhole)
{
    // A 503 with a body is still a full answer for this request, so status and text reach the
    // caller instead of a failure.
    const Answer errorPage = roundTrip(BlankApi::check("md5"), "busy", 503);
    EXPECT_FALSE(errorPage.failed());
    EXPECT_EQ(errorPage.status, 503);
    EXPECT_EQ(errorPage.body, "busy");

    const Outcome truncated = send(BlankApi::check("md5"));
    QTcpSocket *socket = server.next().socket;
    // Announces nine bytes and sends two before closing, so the body is recognisably cut.
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nok");
    socket->disconnectFromHost();
    EXPECT_TRUE(await(truncated).failed());

    Request unanswered = BlankApi::check("md5");
    // The server never takes or answers this one, so only the time-out can end it.
    unanswered.timeout = std::chrono::milliseconds(20);
    EXPECT_TRUE(await(send(unanswered)).failed());
}

TEST_F(Sending, AnAnswerOverItsLimitFailsAsACutOneWhetherItsLengthIsDeclaredOrNot)
{
    constexpr qint64 kLimit = 64 << 10;
    // Builds an answer whose length is not announced. At the limit of 65536 bytes it has 65 pieces
    // of 1000 and a last one of 536, each preceded by its size in hexadecimal, and the piece of
    // size 0 marks the end.
    const auto chunked = [](qint64 size) {
        QByteArray bytes = "HTTP/1.1 200 OK\r\nConnection: close\r\nTransfer-Encoding: chunked\r\n\r\n";
        for (qint64 sent = 0; sent < size; sent += 1000) {
            const qint64 piece = std::min<qint64>(1000, size - sent);
            bytes += QByteArray::number(piece, 16) + "\r\n" + QByteArray(piece, 'a') + "\r\n";
        }
        return bytes + "0\r\n\r\n";
    };
    const auto declared = [](qint64 size) {
        return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(size)
               + "\r\n\r\n" + QByteArray(size, 'a');
    };
    const struct {
        const char *name;
        std::function<QByteArray(qint64)> reply;
        qint64 size;
        bool isTaken;
    } cases[] = {
        {"declared, at the limit", declared, kLimit, true},
        {"declared, a byte over", declared, kLimit + 1, false},
        // Held in Qt's buffer until the end, the last bytes of this one would never have been read.
        {"chunked, at the limit", chunked, kLimit, true},
        {"chunked, a byte over", chunked, kLimit + 1, false},
        {"chunked, far over", chunked, 40 * kLimit, false},
    };
    for (const auto &[name, reply, size, isTaken] : cases) {
        SCOPED_TRACE(name);
        Request request = BlankApi::check("md5");
        request.answerBytes = kLimit;
        const Outcome outcome = send(request);
        const auto exchange = server.next();
        exchange.socket->write(reply(size));
        exchange.socket->disconnectFromHost();
        // Does not use await, whose value() would throw without an outcome and end the test; this
        // way the remaining cases still run.
        if (!waitUntil([&] { return outcome->has_value(); })) {
            ADD_FAILURE() << "no answer";
            continue;
        }
        const Answer answer = outcome->value();
        EXPECT_EQ(answer.failed(), !isTaken);
        // A refused answer delivers no bytes, not even those that fitted within the limit.
        EXPECT_EQ(answer.body.size(), isTaken ? size : 0);
    }
}

TEST_F(Sending, AnAnswerThatKeepsComingFailsAtItsDeadline)
{
    Request request = BlankApi::check("md5");
    // At one byte every 20 ms the announced 1000 bytes would take about 20 seconds, far beyond
    // this deadline.
    request.deadline = std::chrono::milliseconds(300);
    const Outcome outcome = send(request);
    const auto exchange = server.next();
    exchange.socket->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
    // A byte now and then: never silent for as long as the time-out without progress.
    QTimer trickle;
    trickle.callOnTimeout([&] { exchange.socket->write("a"); });
    trickle.start(20);
    EXPECT_TRUE(await(outcome).failed());
    EXPECT_TRUE(waitUntil([&] { return !exchange.isConnected(); }));
}

TEST_F(Sending, AGzipAnswerIsInflatedWithinItsLimitAndCutAtOnceBeyondIt)
{
    constexpr qint64 kLimit = 64 << 10;
    const QByteArray plain(kLimit, '{');
    const QByteArray whole = gzip(plain);
    // The limit applies to the inflated size: the third body is small on the wire but inflates to
    // a thousand times the limit. The last lacks the eight bytes of checksum and length that end a
    // gzip stream, so all its data is there but it cannot be confirmed as whole.
    const struct {
        const char *name;
        QByteArray body;
        bool isTaken;
        bool isRefused; ///< While it still comes, rather than once it has ended short.
    } cases[] = {
        {"at the limit", whole, true, false},
        {"a byte over", gzip(plain + '{'), false, true},
        {"a thousand times over", gzip(QByteArray(1000 * kLimit, '{')), false, true},
        {"ending short", whole.chopped(8), false, false},
    };
    const Warnings warnings;
    for (const auto &[name, body, isTaken, isRefused] : cases) {
        SCOPED_TRACE(name);
        Request request = BlankApi::check("md5");
        request.answerBytes = kLimit;
        const Outcome outcome = send(request);
        const auto exchange = server.next();
        // A refused answer announces more than it sends so far, so that only the client can end it.
        const qsizetype announced = body.size() + (isRefused ? 1000 : 0);
        exchange.socket->write("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: "
                               + QByteArray::number(announced) + "\r\n\r\n" + body);
        // Far sooner than the time-out or the deadline, a minute each.
        if (!waitUntil([&] { return outcome->has_value(); }, 5s)) {
            ADD_FAILURE() << "held";
            continue;
        }
        const Answer answer = outcome->value();
        EXPECT_EQ(answer.failed(), !isTaken);
        // Compared inside EXPECT_TRUE, so that a failure does not print 65536 bytes.
        EXPECT_TRUE(answer.body == (isTaken ? plain : QByteArray()));
        if (isRefused) {
            // The server has not closed this connection and still owes 1000 bytes, so the client
            // must have dropped it.
            EXPECT_TRUE(waitUntil([&] { return !exchange.isConnected(); }));
        }
    }
    EXPECT_EQ(warnings.texts(), QStringList());
}

TEST_F(Sending, ATimeOutEndsNoEarlierThanItsFigure)
{
    const struct {
        const char *name;
        Request request;
        std::chrono::milliseconds figure;
    } cases[] = {
        {"line test", LoginConfigApi::ping(server.address(), "5f3a9c1"), 8s},
        {"version", LoginConfigApi::updateVersion(), 8s},
        {"public address", PublicAddressApi::lookUp(server.address()), 10s},
        {"chunk", BlankApi::postChunk({}, "chunk"), 20s},
    };
    for (const auto &[name, request, figure] : cases)
        EXPECT_EQ(request.timeout, figure) << name;

    // Each at a sixteenth of its figure, unanswered, a few times over: a coarse timer may end a twentieth
    // early, or late.
    constexpr int kShare = 16;
    for (int round = 0; round < 3; ++round) {
        // Has its full size before anything is sent, because completions write to their slot by
        // index.
        std::vector<std::optional<qint64>> elapsed(std::size(cases));
        for (size_t index = 0; index < std::size(cases); ++index) {
            Request request = cases[index].request;
            // Eight seconds become 500 ms, ten become 625 and twenty become 1250. The deadline
            // shrinks in the same proportion, which keeps its relation to the time-out.
            request.timeout /= kShare;
            request.deadline /= kShare;
            auto clock = std::make_shared<QElapsedTimer>();
            clock->start();
            services.sender.send(request, &owner, [&, clock, index](const Answer &answer) {
                EXPECT_TRUE(answer.failed());
                elapsed[index] = clock->elapsed();
            });
        }
        // The four requests wait side by side, so a round lasts about as long as the longest of
        // them.
        ASSERT_SOON(std::ranges::all_of(elapsed, [](const auto &ms) { return ms.has_value(); }));
        for (size_t index = 0; index < std::size(cases); ++index) {
            const qint64 figure = (cases[index].figure / kShare).count();
            // Ending early is not tolerated at all, while 500 ms of delay are allowed for a busy
            // machine.
            EXPECT_GE(*elapsed[index], figure) << cases[index].name;
            EXPECT_LT(*elapsed[index], figure + 500) << cases[index].name;
        }
    }
}

} // namespace
} // namespace fenniq::test
