#pragma once

#include <QObject>
#include <QTimer>

class QWebSocket;

namespace fenniq {

struct Services;

/// The one connection to the chat server. Each attempt reads the address and the token afresh.
class SingletonSocket final : public QObject {
    Q_OBJECT

public:
    explicit SingletonSocket(const Services &services);
    ~SingletonSocket() override;

    bool isConnected() const { return m_isConnected; }

    /// Starts an attempt, unless one is under way or the signed-in account is connected.
    void open();
    /// Closes with code 1000, or gives the attempt up. No signal follows.
    void close();
    /// Does nothing while not connected.
    void write(const QString &text);

signals:
    void connected();
    /// The connection was lost, or the attempt failed.
    void disconnected();
    void textReceived(const QString &text);

private:
    void drop();

    const Services &m_services;
    QWebSocket *m_socketc = nullptr;
    QTimer m_attemptLimit;
    int m_sessionGeneration = 0;
    bool m_isConnected = false;
};

} // namespace fenniq
