/*
 * Runs the chat connection around one timer. start() opens the socket and sets the beat going;
 * each beat either writes a ping or counts a miss, and incoming text passes through didReceive()
 * to the delegate. The running timer doubles as the permission to connect, so stopping it in
 * closeChatSocket() also ends the retries.
 */
#include "service/chat/HMW_WSUtil.h"

#include "core/Text.h"

namespace fenniq {
namespace {

constexpr std::chrono::seconds kHeartbeat{3};
constexpr int kMaxMisses = 99;

} // namespace

HMW_WSUtil::HMW_WSUtil(const Services &services, ReceiveChatDelegate &chatDele)
    : m_chatDele(chatDele)
    , m_socket(services)
{
    m_pingTimer.callOnTimeout([this] { checkPing(); });
    QObject::connect(&m_socket, &SingletonSocket::textReceived,
                     [this](const QString &text) { didReceive(text); });
    QObject::connect(&m_socket, &SingletonSocket::connected, [this] {
        m_reconnectCount = 0;
        m_isPingBack = true;
        m_chatDele.connected();
    });
    QObject::connect(&m_socket, &SingletonSocket::disconnected, [this] {
        m_chatDele.disconnected();
        // Cleared before reconnect(), because open() can fail on the spot and re-enter this
        // handler: the second failure then waits for the next beat.
        if (std::exchange(m_mayRetryAtOnce, false))
            reconnect();
    });
}

void HMW_WSUtil::start()
{
    m_pingTimer.start(kHeartbeat);
    m_mayRetryAtOnce = true;
    m_socket.open();
}

void HMW_WSUtil::closeChatSocket()
{
    m_pingTimer.stop();
    m_socket.close();
}

bool HMW_WSUtil::checkConnection()
{
    if (m_pingTimer.isActive())
        m_socket.open();
    return m_socket.isConnected();
}

void HMW_WSUtil::checkPing()
{
    m_mayRetryAtOnce = true;
    if (!std::exchange(m_isPingBack, false))
        reconnect();
    else if (checkConnection())
        m_socket.write("ping");
}

void HMW_WSUtil::reconnect()
{
    // The 100th miss closes an open connection, and checkConnection() then opens a new one.
    if (++m_reconnectCount > kMaxMisses && m_socket.isConnected())
        m_socket.close();
    checkConnection();
}

void HMW_WSUtil::didReceive(const QString &text)
{
    m_isPingBack = true;
    if (text == u"pone") // The server spells it so.
        return;
    m_chatDele.receive(text);
    if (const auto plain = toDictionary(text);
        plain && plain->value("message") == "login success" && checkConnection())
        m_chatDele.connected();
}

} // namespace fenniq
