#pragma once

#include "service/Limits.h"

#include <QFutureWatcher>
#include <QNetworkAccessManager>

namespace fenniq {

struct Folders;

/// The folder of interface pictures, and the download that fills it. The folder is whole or absent: a package
/// is unpacked beside it and then renamed.
class ResourcePackage final : public QObject {
    Q_OBJECT

public:
    explicit ResourcePackage(const Folders &folders);
    ~ResourcePackage() override;

    /// Removes a folder that was made for another version of the app.
    void discardIfOutdated();
    bool isComplete() const;

    /// Ends in `installed` or `failed`.
    void downloadLaunchPackage(const QString &address);

    /// Shortens the time in which the download must make progress, for a test that can't wait for the real
    /// one.
    void setStallTime(std::chrono::milliseconds time) { m_stallTime = time; }

signals:
    /// From 0 to 1; it stays 0 when the server does not announce the size.
    void progressed(qreal share);
    void installed();
    /// `text` is for the user.
    void failed(const QString &text);

private:
    QString m_folder;
    QNetworkAccessManager m_network;
    std::chrono::milliseconds m_stallTime = limits::kStallTime;
    QFutureWatcher<bool> m_unpacking;
};

} // namespace fenniq
