#pragma once

#include <QString>

namespace fenniq {

/// Where the app keeps its files. All paths are absolute.
struct Folders {
    QString home;     ///< The app's own data folder; never the user's home.
    QString cache;    ///< What can be fetched again. The user may clear it at any time.
    QString pictures; ///< The user's pictures: the album.

    QString documents() const { return home + "/Documents"; }
    /// The interface pictures of the downloaded resource package.
    QString launchResources() const { return documents() + "/RoP/ui"; }

    /// The app's XDG folders and the user's Pictures folder.
    static Folders standard();
    /// Everything under one folder.
    static Folders inProfile(const QString &profile);
};

} // namespace fenniq
