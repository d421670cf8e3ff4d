#include "player/ElfFile.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <climits>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace fenniq {
namespace {

/// Reads `count` items of `T` at `offset` of an open file; none where the file is shorter.
template <class T>
std::vector<T> readAt(int file, quint64 offset, quint64 count)
{
    constexpr quint64 kMostBytes = 1 << 24;
    if (count > kMostBytes / sizeof(T))
        return {};
    std::vector<T> items(count);
    const auto size = qint64(count * sizeof(T));
    if (pread(file, items.data(), size, off_t(offset)) != size)
        return {};
    return items;
}

} // namespace

// The file is read, not mapped: each unmapping would stop every processor that runs one of the app's threads
// to clear its view of the memory, which made the player's tree of libraries take a tenth longer to load.
QByteArrayList neededLibraries(const QString &path)
{
    const int file = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return {};
    const auto closing = qScopeGuard([file] { close(file); });

    const std::vector header = readAt<Elf64_Ehdr>(file, 0, 1);
    if (header.empty() || memcmp(header[0].e_ident, ELFMAG, SELFMAG) != 0
        || header[0].e_ident[EI_CLASS] != ELFCLASS64)
        return {};
    const std::vector segments = readAt<Elf64_Phdr>(file, header[0].e_phoff, header[0].e_phnum);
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
        if (segment.p_type != PT_DYNAMIC)
            continue;
        std::vector entries = readAt<Elf64_Dyn>(file, segment.p_offset, segment.p_filesz / sizeof(Elf64_Dyn));
        entries.erase(std::ranges::find(entries, Elf64_Sxword(DT_NULL), &Elf64_Dyn::d_tag), entries.end());
        std::optional<quint64> strings;
        quint64 stringsSize = 0;
        // The names lie in the string table, most often near its start: it is read up to the last of them.
        quint64 namesEnd = 0;
        for (const Elf64_Dyn &entry : entries) {
            if (entry.d_tag == DT_STRTAB)
                strings = offsetOf(entry.d_un.d_ptr);
            else if (entry.d_tag == DT_STRSZ)
                stringsSize = entry.d_un.d_val;
            else if (entry.d_tag == DT_NEEDED)
                namesEnd = std::max<quint64>(namesEnd, entry.d_un.d_val + NAME_MAX + 1);
        }
        if (!strings)
            continue;
        const std::vector table = readAt<char>(file, *strings, std::min(namesEnd, stringsSize));
        for (const Elf64_Dyn &entry : entries) {
            if (entry.d_tag != DT_NEEDED || entry.d_un.d_val >= table.size())
                continue;
            const char *name = table.data() + entry.d_un.d_val;
            names.append(QByteArray(name, qsizetype(qstrnlen(name, table.size() - entry.d_un.d_val))));
        }
    }
    return names;
}

} // namespace fenniq
