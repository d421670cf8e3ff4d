/*
 * Unpacks a zip held in memory with libzip, entry by entry, and stops at the first that breaks a
 * rule. An entry's name and kind are checked before any of it is written, and one byte budget is
 * shared by all entries. Files already written stay after a failure, so the caller has to clear
 * the folder, as `install` does with its staging folder.
 */
#include "features/launch/Unzip.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
#include <sys/stat.h>
#include <zip.h>

namespace fenniq {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive openArchive(const QByteArray &bytes)
{
    // The 0 tells libzip not to free the buffer, which it reads in place: `bytes` must outlive the
    // archive.
    zip_source_t *source = zip_source_buffer_create(bytes.constData(), bytes.size(), 0, nullptr);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    // An opened archive owns its source; after a failed opening the source is still ours to free.
    if (!archive)
        zip_source_free(source);
    return {archive, zip_discard};
}

bool staysInside(const QString &name)
{
    // Whole path parts are compared, so "a..b" passes, while "a/../b" is refused although it would
    // end up inside.
    return !name.isEmpty() && !QDir::isAbsolutePath(name) && !name.split(u'/').contains("..");
}

bool isLink(zip_t *archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    // For entries made on Unix, the upper 16 bits of the attributes hold the file mode.
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

bool extractFile(zip_t *archive, zip_uint64_t index, const QString &path, qint64 &bytesLeft)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0),
                                                                   zip_fclose);
    QFile file(path);
    if (!entry || !QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly))
        return false;

    char block[1 << 16];
    // Zero marks the end of the entry and ends the loop; an error is negative and is caught below.
    while (const zip_int64_t size = zip_fread(entry.get(), block, sizeof block)) {
        bytesLeft -= size;
        // The budget is tested before the write. With 100,000 bytes left, a block of 65,536 leaves
        // 34,464, and a second full one fails unwritten.
        if (size < 0 || bytesLeft < 0 || file.write(block, size) != size)
            return false;
    }
    // Brings out an error in writing buffered data, such as a full disk, which closing in the
    // destructor would not report.
    return file.flush();
}

} // namespace

bool unzip(const QByteArray &archive, const QString &folder, UnzipLimits limits)
{
    const Archive zip = openArchive(archive);
    const zip_int64_t count = zip ? zip_get_num_entries(zip.get(), 0) : 0;
    if (!zip || count > limits.entries)
        return false;

    for (zip_int64_t index = 0; index < count; ++index) {
        const QString name = QString::fromUtf8(zip_get_name(zip.get(), index, 0));
        if (!staysInside(name) || isLink(zip.get(), index))
            return false;
        // Folder entries are skipped, as `extractFile` makes the parents of each file; an empty
        // folder is therefore not created.
        if (!name.endsWith(u'/') && !extractFile(zip.get(), index, folder + u'/' + name, limits.bytes))
            return false;
    }
    return true;
}

} // namespace fenniq
