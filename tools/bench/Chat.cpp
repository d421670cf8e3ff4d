// What one more message costs in a long conversation.

#include "Bench.h"

#include "demo-service/chat/Chats.h"
#include "features/messages/chat/HMW_BuyChatController.h"
#include "support/journey/Client.h"

namespace fenniq::bench {
namespace {

/// The median time, in milliseconds, from a frame's arrival to its row being drawn, after that much history.
double messageTime(demo::DemoService &service, test::Client &app, int history)
{
    const QString peer = "DEMO08";
    const auto message = [&](int number) {
        return demo::ChatMessage::text(peer, app.userCode(),
                                       QString("示例消息 %1。").arg(number).repeated(1 + number % 4));
    };
    QList<demo::ChatMessage> past;
    for (int number = 0; number < history; ++number)
        past.append(message(number));
    service.world()->state<demo::Chats>().messages = past;

    auto *page = app.navigator().push<HMW_BuyChatController>(route::Chat{peer});
    runUntil([&] { return page->rows()->count() == history && !app.showsHud(); });
    app.settle();

    QList<double> samples;
    for (int number = 0; number < 20; ++number) {
        const QString frame = demo::wire::encrypt(
            QJsonObject{{"code", 200}, {"result", message(number).record()}}, demo::wire::chatKey);
        QElapsedTimer timer;
        timer.start();
        page->receive(frame);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app.grab();
        samples.append(millisecondsOf(timer));
    }
    if (page->rows()->count() != history + samples.size())
        throw std::runtime_error("the chat did not take the messages");
    page->close();
    app.settle();
    return median(samples);
}

const Benchmark chat("chat", [] {
    demo::DemoService service;
    test::Client app(service);
    app.start();
    const auto [many, few] = compare(
        7, [&] { return messageTime(service, app, 5'000); }, [&] { return messageTime(service, app, 50); });
    return QList<Figure>{{"adding a chat message, to 5,000 against 50", many, few, "ms", 1.5}};
});

} // namespace
} // namespace fenniq::bench
