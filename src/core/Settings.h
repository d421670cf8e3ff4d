#pragma once

#include "core/Result.h"

#include <QStringList>
#include <QUrl>

namespace fenniq {

/// What the client must agree on with its service, read from an INI file. Each member's comment names its
/// section and key. The defaults match the demo service; only the lines have none.
struct Settings {
    QStringList lines; ///< [service] lines: the built-in server lines, comma-separated, tried in order.
    QString defaultHandshake = "v20240101"; ///< [service] handshake: sent until the service names another.
    QString lineTestValue = "5f3a9c1";      ///< [service] line_test_value: the "tk" of every line test.

    QString payloadKey = "Rb4nJx6TfPe8CzVk";  ///< [keys] payload: requests, answers and the token blob.
    QString imageKey = "Oc8pLv3HgZk6WnTe";    ///< [keys] image: ".ceb" pictures.
    QString chatKey = "Gd7vKc1QwHs9MaYu";     ///< [keys] chat: chat frames.
    QString lineListKey = "Ut2wEy5NdAq7XmBs"; ///< [keys] line_list: the list that a built-in line hands out.
    QString uploadSalt = "Fq7Lm2Xc9Tb4Wn6K";  ///< [keys] upload_salt: signs picture uploads.

    QString imageHeaderName = "X-Image"; ///< [pictures] header_name: sent with every picture request.
    QString imageHeaderValue = "fenniq-picture-key"; ///< [pictures] header_value

    /// [hosts] static_pages: the host of the share tips, one of their own. Unset, there are none to show.
    QString staticPagesHost;
    /// [hosts] public_address: the service that tells this machine's public address. Unset, none is asked.
    QString publicAddressHost;
    /// [hosts] creator_pages: the host of the creator centre's tips. Unset, there are none to show.
    QString creatorPagesHost;

    /// The page at `path` on the host of the share tips; empty when that is unset. Never on a server line,
    /// which serves the API and nothing else.
    QUrl staticPage(const QString &path) const;
    /// The page at `path` on the host of the creator's tips; empty when that is unset.
    QUrl creatorPage(const QString &path) const;

    /// The file that is read when none is named: "fenniq/fenniq.ini" in the XDG config folder.
    static QString defaultPath();

    /// Reads and checks the file. A failure names the file and what is wrong with it.
    static Result<Settings> load(const QString &path);
};

} // namespace fenniq
