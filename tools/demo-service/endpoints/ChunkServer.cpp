// The chunk-upload server. It keeps its files in a temporary folder, and refuses with an HTTP status.

#include "core/Cipher.h"
#include "demo-service/Site.h"
#include "demo-service/endpoints/Creator.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace fenniq::demo {
namespace {

const QString kSignKey = "demo-sign-key";
const QString kUploaderKey = "demo-uploader";
// The draft's id follows the prefix: "tesmir|video|12" names draft 12. store looks only at the
// prefix, shelve at the whole tag.
const QString kTagPrefix = "tesmir|video|";

QString field(const Received &request, const QString &name)
{
    return request.parameters[name].toString();
}

bool isMd5(const QString &text)
{
    // \z, unlike $, does not accept a trailing line break. A name that passes holds no slash or
    // dot, so chunkPath can use it as part of a file name.
    return QRegularExpression("\\A[0-9a-f]{32}\\z").match(text).hasMatch();
}

bool isSigned(const Received &request)
{
    const QString time = field(request, "auth_timestamp");
    // The inner hash covers the user code and the time, and the outer one adds the key, so
    // changing either value calls for a new signature.
    const QString inner = md5String("tesmir:" + field(request, "auth_user_code") + ':' + time);
    return field(request, "app_name") == "tesmir"
           && field(request, "auth_sign") == md5String(inner + ':' + kSignKey)
           && qAbs(time.toDouble() - double(QDateTime::currentMSecsSinceEpoch())) < 900'000;
}

Reply exists(bool isThere)
{
    return Reply::bytes("application/json", isThere ? R"({"ifExist":1})" : R"({"ifExist":0})");
}

class ChunkServer {
public:
    explicit ChunkServer(Site &site)
        : m_site(site)
    {
    }

    Reply answer(const Received &request)
    {
        // The world's lock is released again before m_mutex is taken. Further on it is taken
        // inside m_mutex, so code that holds the world's lock must not call answer, or the two
        // could wait for each other.
        if (!isSigned(request) || !m_site.world()->account(field(request, "auth_user_code")))
            return Reply::error(403);
        const std::lock_guard lock(m_mutex);
        if (request.method == "POST")
            return store(request);
        const QString status = field(request, "status");
        if (status == "md5Check")
            return exists(isMerged(field(request, "md5")));
        const QString name = field(request, "name");
        if (!isMd5(name))
            return Reply::error(400);
        if (status == "chunkCheck") {
            // The size is compared so that a chunk written only in part counts as missing and is
            // sent again. After a merge the chunks are deleted, so a merged file counts as having
            // them all.
            const QFileInfo chunk(chunkPath(name, field(request, "chunkIndex").toInt()));
            return exists(isMerged(name)
                          || (chunk.exists() && chunk.size() == field(request, "size").toLongLong()));
        }
        return status == "chunksMerge" ? merge(request, name) : Reply::error(400);
    }

    Reply play(const Received &request)
    {
        // Takes the last segment but one: "/uploaded/abc/video.mp4" gives "abc". shelve writes
        // addresses in this form. No file lock is needed, since a file is listed only once it is
        // complete.
        const QString path = m_site.world()->state<Studio>().files.value(request.path.section('/', -2, -2));
        return path.isEmpty() ? Reply::error(404) : Reply::file("video/mp4", path);
    }

private:
    bool isMerged(const QString &name) { return m_site.world()->state<Studio>().files.contains(name); }

    QString chunkPath(const QString &name, int index) const
    {
        // Each chunk has its own file, so chunks may arrive in any order. The joined file carries
        // the bare name and cannot clash with them.
        return m_folder.filePath(name + '-' + QString::number(index));
    }

    Reply store(const Received &request)
    {
        const QString name = field(request, "uniqueFileName");
        const int index = field(request, "chunk").toInt();
        const QByteArray bytes = request.files.value("filename");
        // Indexes run from 0 to chunks - 1; a missing "chunks" becomes 0 and fails for every
        // index. Empty chunks are refused because join takes an empty read for a missing file.
        if (field(request, "userId") != kUploaderKey || field(request, "category") != "用户上传"
            || !isMd5(name) || !field(request, "user").startsWith(kTagPrefix) || index < 0
            || index >= field(request, "chunks").toInt() || bytes.isEmpty())
            return Reply::error(400);
        QFile file(chunkPath(name, index));
        // Opening for writing truncates, so a chunk sent again replaces the earlier one. Without a
        // buffer, a full disk shows in the result of write and not at some later flush.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size())
            return Reply::error(507);
        return {.body = "ok"};
    }

    /// Whether the chunks, joined at `path`, are the file that both hashes name.
    bool join(const QString &name, int chunks, const QString &headHash, const QString &path) const
    {
        QFile whole(path);
        if (!whole.open(QIODevice::ReadWrite | QIODevice::Truncate))
            return false;
        QCryptographicHash hash(QCryptographicHash::Md5);
        for (int index = 0; index < chunks; ++index) {
            const QByteArray bytes = Reply::file({}, chunkPath(name, index)).body;
            if (bytes.isEmpty() || whole.write(bytes) != bytes.size())
                return false;
            hash.addData(bytes);
        }
        // The name is the MD5 of the whole file, the other hash that of its first 10 MiB (10 << 20
        // bytes), or of all of it if shorter. Writing left the position at the end, hence the
        // seek.
        return hash.result().toHex() == name && whole.seek(0)
               && QCryptographicHash::hash(whole.read(10 << 20), QCryptographicHash::Md5).toHex() == headHash;
    }

    Reply merge(const Received &request, const QString &name)
    {
        Reply merged = Reply::bytes("application/json", R"({"status":"merged"})");
        if (isMerged(name)) // The client never got the first answer.
            return merged;
        const int chunks = field(request, "chunks").toInt();
        const QString path = m_folder.filePath(name);
        // shelve runs only when both hashes fit. On failure the joined file goes but the chunks
        // stay, so the merge can be tried again.
        if (!join(name, chunks, field(request, "md5"), path) || !shelve(request, name, path)) {
            QFile::remove(path);
            return Reply::error(422);
        }
        for (int index = 0; index < chunks; ++index)
            QFile::remove(chunkPath(name, index));
        return merged;
    }

    /// Publishes the draft that the request's tag names. There is no review here.
    bool shelve(const Received &request, const QString &name, const QString &path)
    {
        // Held throughout, so that the iterator and the video reference stay valid and nobody sees
        // a half-published video.
        const LockedWorld world = m_site.world();
        auto &studio = world->state<Studio>();
        const auto draft = std::ranges::find_if(studio.drafts, [&](const Draft &candidate) {
            return field(request, "user") == kTagPrefix + QString::number(candidate.id)
                   && candidate.authorCode == field(request, "auth_user_code")
                   && candidate.fileHash == field(request, "md5");
        });
        if (draft == studio.drafts.end())
            return false;

        Video &video = world->addVideo(draft->title, draft->authorCode, 0);
        // The video takes over the draft's id, so whoever knows the draft finds the video under
        // the same number.
        video.id = draft->id;
        video.tags = draft->tags;
        video.coins = draft->coins;
        video.play = world->urls.videos + "/uploaded/" + name + "/video.mp4";
        if (!draft->cover.isEmpty())
            video.cover = draft->cover;
        studio.uploadTimes.insert(draft->authorCode, QDateTime::currentDateTime());
        // From here on isMerged is true for this name and play can find the file.
        studio.files.insert(name, path);
        // Comes last, because erasing ends the life of the draft that the lines above read.
        studio.drafts.erase(draft);
        return true;
    }

    Site &m_site;
    // Deleted with the server, along with the chunks and the joined videos in it.
    QTemporaryDir m_folder;
    std::mutex m_mutex; ///< Guards the files.
};

} // namespace

void installChunkServer(Site &site)
{
    const LockedWorld world = site.world();
    // The address and both keys are put into the world's settings, so they match what isSigned and
    // store compare against.
    world->sys["ppvod_base_url"] = world->urls.uploads;
    world->sys["ppvod_upload_key"] = kUploaderKey;
    world->sys["ppvod_sign_key"] = kSignKey;

    // Both routes share one instance and own it together, so the temporary folder lasts as long as
    // either route.
    const auto server = std::make_shared<ChunkServer>(site);
    site.raw(Host::Uploads, "/uploads", std::bind_front(&ChunkServer::answer, server));
    site.raw(Host::Videos, "/uploaded/*", std::bind_front(&ChunkServer::play, server));
}

} // namespace fenniq::demo
