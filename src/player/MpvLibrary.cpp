#include "player/MpvLibrary.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <dlfcn.h>
#include <elf.h>
#include <link.h>
#include <mutex>
#include <span>
#include <thread>

namespace fenniq {
namespace {

/// The soname of the version whose interface the headers describe.
constexpr char kSoname[] = "libmpv.so.2";

/// The sonames that an ELF library names as its dependencies; none where it can't be read.
QByteArrayList neededLibraries(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const uchar *data = file.map(0, file.size());
    const auto size = quint64(file.size());
    if (!data || size < sizeof(Elf64_Ehdr))
        return {};
    const auto *header = reinterpret_cast<const Elf64_Ehdr *>(data);
    if (memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != ELFCLASS64
        || header->e_phoff + quint64(header->e_phnum) * sizeof(Elf64_Phdr) > size)
        return {};
    const std::span segments(reinterpret_cast<const Elf64_Phdr *>(data + header->e_phoff), header->e_phnum);
    const auto offsetOf = [&](quint64 address) -> std::optional<quint64> {
        for (const Elf64_Phdr &segment : segments) {
            if (segment.p_type == PT_LOAD && address >= segment.p_vaddr
                && address - segment.p_vaddr < segment.p_filesz)
                return address - segment.p_vaddr + segment.p_offset;
        }
        return std::nullopt;
    };

    QByteArrayList names;
    for (const Elf64_Phdr &segment : segments) {
        if (segment.p_type != PT_DYNAMIC || segment.p_offset + segment.p_filesz > size)
            continue;
        const std::span entries(reinterpret_cast<const Elf64_Dyn *>(data + segment.p_offset),
                                segment.p_filesz / sizeof(Elf64_Dyn));
        std::optional<quint64> strings;
        for (const Elf64_Dyn &entry : entries) {
            if (entry.d_tag == DT_STRTAB)
                strings = offsetOf(entry.d_un.d_ptr);
        }
        for (const Elf64_Dyn &entry : entries) {
            if (entry.d_tag == DT_NULL)
                break;
            if (entry.d_tag != DT_NEEDED || !strings || *strings + entry.d_un.d_val >= size)
                continue;
            const auto *name = reinterpret_cast<const char *>(data + *strings + entry.d_un.d_val);
            names.append(QByteArray(name, qsizetype(qstrnlen(name, size - *strings - entry.d_un.d_val))));
        }
    }
    return names;
}

/// Where libraries are looked for: those of the loader's path, then the folders of those already loaded.
QStringList libraryFolders()
{
    QStringList folders = qEnvironmentVariable("LD_LIBRARY_PATH").split(':', Qt::SkipEmptyParts);
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *data) {
            auto &found = *static_cast<QStringList *>(data);
            if (const QString folder = QFileInfo(QFile::decodeName(info->dlpi_name)).path();
                info->dlpi_name[0] == '/' && !found.contains(folder))
                found.append(folder);
            return 0;
        },
        &folders);
    return folders;
}

/// Loads the tree under `soname` one library at a time, dependencies first. The loader holds its lock for as
/// long as a call lasts, and every new thread of the process waits for that lock: the whole tree in one call
/// would stall the interface for a tenth of a second.
///
/// Functions are bound when first called, as the loader does for a program's own libraries at its start.
/// Binding all of the tree's functions at once took about 7 ms of the first video's start.
void loadLeavesFirst(const QByteArray &soname, const QStringList &folders, QSet<QByteArray> &seen)
{
    if (seen.contains(soname))
        return;
    seen.insert(soname);
    if (void *loaded = dlopen(soname.constData(), RTLD_LAZY | RTLD_NOLOAD)) {
        dlclose(loaded);
        return;
    }
    for (const QString &folder : folders) {
        if (const QString path = folder + '/' + QFile::decodeName(soname); QFile::exists(path)) {
            for (const QByteArray &needed : neededLibraries(path))
                loadLeavesFirst(needed, folders, seen);
            break;
        }
    }
    // Kept, like the library that needs it. One that isn't found is left to the loader's own search.
    dlopen(soname.constData(), RTLD_LAZY | RTLD_LOCAL);
}

std::optional<MpvLibrary> load()
{
    QSet<QByteArray> seen;
    loadLeavesFirst(kSoname, libraryFolders(), seen);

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
    std::call_once(started, [] { std::thread([] { get(); }).detach(); });
}

} // namespace fenniq
