#include "player/MpvLibrary.h"

#include "core/LoadingQuiet.h"
#include "player/ElfFile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <dlfcn.h>
#include <link.h>
#include <mutex>
#include <thread>

namespace fenniq {
namespace {

/// The soname of the version whose interface the headers describe.
constexpr char kSoname[] = "libmpv.so.2";

/// What the process has loaded so far.
struct Loaded {
    /// Where libraries are looked for: those of the loader's path, then the folders of those already loaded.
    QStringList folders = qEnvironmentVariable("LD_LIBRARY_PATH").split(':', Qt::SkipEmptyParts);
    /// The file names of the loaded libraries, which are their sonames as the loader found them.
    QSet<QByteArray> names;
};

Loaded loadedLibraries()
{
    Loaded loaded;
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            auto &found = *static_cast<Loaded *>(data);
            const QByteArray path(info->dlpi_name);
            found.names.insert(path.mid(path.lastIndexOf('/') + 1));
            if (const QString folder = QFileInfo(QFile::decodeName(path)).path();
                path.startsWith('/') && !found.folders.contains(folder))
                found.folders.append(folder);
            return 0;
        },
        &loaded);
    return loaded;
}

/// Loads the tree under `soname` one library at a time, dependencies first. The loader holds its lock for as
/// long as a call lasts, and every new thread of the process waits for that lock: the whole tree in one call
/// would stall the interface for a tenth of a second.
///
/// Functions are bound when first called, as the loader does for a program's own libraries at its start.
/// Binding all of the tree's functions at once took about 7 ms of the first video's start.
///
/// What is loaded already is known from `done`, not asked of the loader: each question takes its lock, and
/// each answer must be given back with a dlclose(), for some 180 libraries. A library whose file is not
/// named by its soname is only opened once more, which the loader counts and nothing else.
void loadLeavesFirst(const QByteArray &soname, const QStringList &folders, QSet<QByteArray> &done)
{
    if (done.contains(soname))
        return;
    done.insert(soname);
    for (const QString &folder : folders) {
        if (const QString path = folder + '/' + QFile::decodeName(soname); QFile::exists(path)) {
            for (const QByteArray &needed : neededLibraries(path))
                loadLeavesFirst(needed, folders, done);
            break;
        }
    }
    // Kept, like the library that needs it. One that isn't found is left to the loader's own search.
    dlopen(soname.constData(), RTLD_LAZY | RTLD_LOCAL);
}

std::optional<MpvLibrary> load()
{
    Loaded loaded = loadedLibraries();
    loadLeavesFirst(kSoname, loaded.folders, loaded.names);

    // Never unloaded: its threads may outlive any one player.
    void *handle = dlopen(kSoname, RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
        qWarning("The player is missing: %s", dlerror());
        return std::nullopt;
    }
    bool complete = true;
    const auto resolve = [&]<class Function>(Function &function, const char *name) {
        // Searches the library's own dependencies too, which is where FFmpeg's function is.
        function = reinterpret_cast<Function>(dlsym(handle, name));
        if (!function) {
            qWarning("The player has no %s", name);
            complete = false;
        }
    };
    MpvLibrary library{};
    resolve(library.create, "mpv_create");
    resolve(library.initialize, "mpv_initialize");
    resolve(library.terminateDestroy, "mpv_terminate_destroy");
    resolve(library.setOptionString, "mpv_set_option_string");
    resolve(library.setWakeupCallback, "mpv_set_wakeup_callback");
    resolve(library.observeProperty, "mpv_observe_property");
    resolve(library.commandAsync, "mpv_command_async");
    resolve(library.getPropertyAsync, "mpv_get_property_async");
    resolve(library.waitEvent, "mpv_wait_event");
    resolve(library.renderContextCreate, "mpv_render_context_create");
    resolve(library.renderContextFree, "mpv_render_context_free");
    resolve(library.renderContextSetUpdateCallback, "mpv_render_context_set_update_callback");
    resolve(library.renderContextUpdate, "mpv_render_context_update");
    resolve(library.renderContextRender, "mpv_render_context_render");
    resolve(library.renderContextGetInfo, "mpv_render_context_get_info");
    resolve(library.setDecoderLogLevel, "av_log_set_level");
    if (!complete)
        return std::nullopt;
    return library;
}

} // namespace

const MpvLibrary *MpvLibrary::get()
{
    static const std::optional<MpvLibrary> library = load();
    return library ? &*library : nullptr;
}

void MpvLibrary::preload()
{
    static std::once_flag started;
    std::call_once(started, [] {
        // The pictures that the launch decodes, which map and touch some megabytes, wait for the tree.
        LoadingQuiet::instance().begin();
        std::thread([] {
            get();
            LoadingQuiet::instance().end();
        }).detach();
    });
}

} // namespace fenniq
