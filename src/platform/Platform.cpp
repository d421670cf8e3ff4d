#include "platform/Platform.h"

#include "core/Files.h"

#include "platform/desktop/Desktop.h"
#include "platform/desktop/DesktopCamera.h"
#include "platform/desktop/FileSecrets.h"
#include "platform/desktop/FolderAlbum.h"
#include "platform/desktop/KeychainSecrets.h"

#include <QDir>
#include <QTemporaryFile>

namespace fenniq {
namespace {

bool makeWritable(const QString &folder)
{
    // Permission bits don't tell of a read-only or full file system; writing does.
    return QDir().mkpath(folder) && QTemporaryFile(folder + "/.probe").open();
}

/// Secrets stay where they were first kept. Moving to the other store, because the keychain is away today or
/// has been installed since, would find no device code there and so lose the account.
std::unique_ptr<Secrets> chooseSecrets(const Folders &folders, bool mayUseKeychain)
{
    const QString file = folders.home + "/secrets.json";
    const QString keychainMark = folders.home + "/secrets-are-in-the-keychain";
    if (mayUseKeychain && !QFile::exists(file)
        && (QFile::exists(keychainMark) || KeychainSecrets::isOffered()))
        return std::make_unique<KeychainSecrets>(keychainMark);
    return std::make_unique<FileSecrets>(file);
}

/// A kill while a file is replaced leaves the new copy beside it for good; for the secrets, a copy of the
/// token.
void sweepInterruptedWrites(const Folders &folders)
{
    removeInterruptedWrites(folders.home,
                            {"secrets.json", "defaults.json", "secrets-are-in-the-keychain", ".probe"});
    removeInterruptedWrites(folders.cache, {".probe"});
    removeInterruptedWrites(folders.documents(), {"task.archiver"});
    removeInterruptedWrites(folders.cache + "/pictures", {"*.picture"});
    removeInterruptedWrites(folders.cache + "/LuanchAdDataSource", {"*.data"});
}

} // namespace

Result<Platform> Platform::create(const std::optional<QString> &profile)
{
    if (profile && profile->isEmpty())
        return Failure{"the profile folder has no name"};

    Platform platform;
    platform.folders = profile ? Folders::inProfile(*profile) : Folders::standard();
    for (const QString &folder : {platform.folders.home, platform.folders.cache}) {
        if (!makeWritable(folder))
            return Failure{QString("cannot write to the profile folder %1").arg(folder)};
    }
    sweepInterruptedWrites(platform.folders);
    platform.defaults = std::make_unique<Defaults>(platform.folders.home + "/defaults.json");
    platform.secrets = chooseSecrets(platform.folders, !profile);
    platform.clipboard = std::make_unique<DesktopClipboard>();
    platform.album = std::make_unique<FolderAlbum>(platform.folders.pictures);
    platform.camera = std::make_unique<DesktopCamera>();
    platform.browser = std::make_unique<DesktopBrowser>();
    platform.sound = std::make_unique<DesktopSound>();
    platform.idleTimer = std::make_unique<DesktopIdleTimer>();
    return platform;
}

} // namespace fenniq
