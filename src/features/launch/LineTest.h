#pragma once

#include <QObject>
#include <QStringList>

namespace fenniq {

struct Services;

/// Finds the service, which has no fixed address. The built-in lines are asked in turn until one hands out
/// its encrypted list of API lines; the first of those that answers is the one to use.
class LineTest final : public QObject {
    Q_OBJECT

public:
    explicit LineTest(Services &services)
        : m_services(services)
    {
    }

    /// Ends in one of the two signals.
    void start();

signals:
    void found(const QString &line);
    void exhausted();

private:
    void pingBuiltInLine(QStringList untried);
    void pingListedLine(QStringList untried);

    Services &m_services;
};

} // namespace fenniq
