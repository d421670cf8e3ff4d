// Importing and sending a large video.

#include "Bench.h"

#include "core/Formats.h"
#include "demo-service/http/HttpServer.h"
#include "features/creator/import/VideoImport.h"
#include "features/creator/upload/QVX_ManagerHolder.h"
#include "service/api/BlankApi.h"
#include "service/network/Wire.h"
#include "support/journey/Client.h"

#include <QProcess>
#include <QRandomGenerator>

namespace fenniq::bench {
namespace {

// Sets both the size of the file and the numerator of the speeds. The figures' names spell out 500
// MB themselves and have to follow a change here.
constexpr int kMegabytes = 500;
constexpr int kRounds = 3;

void writeNoise(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // 262,144 words of four bytes make the 1 MiB that each pass writes. The generator has its
    // default seed, so every run sends the same bytes, and the block is refilled each time so that
    // the megabytes differ.
    QList<quint32> block((1 << 20) / sizeof(quint32));
    QRandomGenerator noise;
    for (int megabyte = 0; megabyte < kMegabytes; ++megabyte) {
        noise.fillRange(block.data(), block.size());
        if (file.write(reinterpret_cast<const char *>(block.constData()), 1 << 20) < 0)
            throw std::runtime_error("no room for the video");
    }
}

/// Runs a program to its end, and gives the milliseconds that it took.
double timeOf(const QString &program, const QStringList &arguments)
{
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(program, arguments);
    // Waits without a limit. The wait also gives false when the program could not be started, so a
    // missing tool throws just as a failing one does.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed");
    return millisecondsOf(timer);
}

/// A chunk server on the demo's transport that keeps nothing, so that a sender's own transport shows. It
/// answers as the demo's does: no chunk is there yet, and every merge succeeds.
struct NullChunkServer {
    NullChunkServer()
    {
        // Every POST is taken for a chunk. Other requests are told apart by their "status" alone:
        // a merge is reported as done, and whatever else is asked gets the answer that the chunk
        // is not there, so that the sender sends it.
        server.start([](const demo::Received &request) {
            if (request.method == "POST")
                return demo::Reply{.body = "ok"};
            return demo::Reply::bytes("application/json", request.parameters["status"] == "chunksMerge"
                                                              ? R"({"status":"merged"})"
                                                              : R"({"ifExist":0})");
        });
    }

    demo::HttpServer server;
};

/// Posts the chunk files in `folder` to the chunk server at `base` over one connection, under a new name.
double curlTime(demo::DemoService &service, const QString &base, const QString &folder, const QString &name)
{
    const QJsonObject sys = service.world()->sys;
    const QString userCode = service.world()->me().code;
    // Made once, so all requests of this run carry the same time and signature.
    const Fields query =
        uploadAuthQuery(userCode, sys["ppvod_sign_key"].toString(), currentTimeMillisString());
    // Sorting by name restores the order of the pieces, as split names them aa, ab, ac and so on.
    // The position in this list is therefore the chunk's number.
    const QFileInfoList chunks = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    QStringList arguments;
    for (qsizetype index = 0; index < chunks.size(); ++index) {
        const BlankApi::ChunkFields fields{.userId = sys["ppvod_upload_key"].toString(),
                                           .uniqueFileName = name,
                                           .chunk = QString::number(index),
                                           .user = "tesmir|video|0",
                                           .chunks = QString::number(chunks.size()),
                                           .category = BlankApi::kCategory};
        // --next begins a new request with options of its own, hence the repetition. --fail turns
        // an HTTP error into a failure, and --fail-early ends the run there; otherwise the exit
        // code would be that of the last transfer. The empty Expect header keeps curl from waiting
        // for a go-ahead before each body.
        arguments += {"--next", "--fail-early", "--fail", "--noproxy", "*", "--header", "Expect:"};
        // --form-string takes the value literally, where --form would read a leading @ or < as a
        // file to load.
        for (const auto &[key, value] : fields.toFields())
            arguments += {"--form-string", key + '=' + value};
        arguments +=
            {"--form", "filename=@" + chunks[index].filePath(), base + "/uploads?" + Address::query(query)};
    }
    // Drops the leading --next, which has no request before it to separate from.
    return timeOf("curl", arguments.mid(1));
}

/// Imports a file and sends its chunks to the service on a given line, whose memory must not count here.
/// Reports both times, the memory before and its peak.
const Probe uploadProbe("upload", [](const QStringList &arguments) {
    QList<double> values;
    {
        demo::DemoService unused;
        test::Client app(unused);
        // The client is built around a service of its own, but this line, set before the start,
        // sends it to the one that the benchmark runs.
        app.settings.lines = {arguments[0]};
        app.start();
        app.navigator().push(route::MyWorks{});
        app.settle();

        const double before = residentMegabytes();
        double peak = before;
        // Samples the memory every 5 ms while it waits, and returns the time waited. The three
        // waits share `peak`, so the figure covers importing, splitting and sending; a rise
        // shorter than the interval can be missed.
        const auto watchUntil = [&](const std::function<bool()> &condition) {
            QTimer sampler;
            sampler.callOnTimeout([&] { peak = std::max(peak, residentMegabytes()); });
            sampler.start(5);
            QElapsedTimer timer;
            timer.start();
            runUntil(condition);
            return millisecondsOf(timer);
        };

        const QFuture<videoInfo> copying = copyAndHash(arguments[1], {.pathStr = app.profile() + "/copy"});
        const double importTime = watchUntil([&] { return copying.isFinished(); });
        const videoInfo video = copying.result();

        using Phase = QVX_KUploadManager::Phase;
        auto &holder = app.context().shared<QVX_ManagerHolder>();
        holder.start({.localPath = video.pathStr,
                      .uniqueFileName = arguments[2],
                      .user = "tesmir|video|0",
                      .size = QString::number(video.len)});
        // Also false while there is no manager, so a wait for a phase to end cannot tell success
        // from a stop. The check for Merging after the last wait does that.
        const auto isIn = [&](Phase phase) {
            return holder.taskManger() && holder.taskManger()->phase() == phase;
        };
        // Splitting is waited out apart: its memory counts towards the peak, but its time is left
        // out of the sending time.
        watchUntil([&] { return !isIn(Phase::Splitting); });
        const double sendTime = watchUntil([&] { return !isIn(Phase::Sending); });
        if (!isIn(Phase::Merging))
            throw std::runtime_error("the upload stopped");
        values = {importTime, sendTime, before, peak};
    }
    // Outside the block, so the app and its service are gone by the time the values are reported.
    report(values);
});

const Benchmark upload("upload", [] {
    const QTemporaryDir folder;
    const QString video = folder.filePath("video");
    const QString chunks = folder.filePath("chunks");
    writeNoise(video);
    QDir().mkpath(chunks);
    // Cut once and outside any timing, so that curl's time is that of sending alone.
    timeOf("split", {"--bytes", QString::number(kChunkSize), video, chunks + '/'});

    QList<double> imports, copies, sends, curls, sinkSends, sinkCurls, growths;
    for (int round = 0; round < kRounds; ++round) {
        demo::DemoService service(demo::DemoService::Log::Discard);
        // Each upload of a round has a file name of its own, so that the app's and curl's chunks
        // never mix on the service.
        const QList<double> ours =
            runProbe("upload", {service.lines().first(), video, QString(32, 'a')}).values;
        imports.append(ours[0]);
        sends.append(ours[1]);
        growths.append(ours[3] - ours[2]);
        curls.append(curlTime(service, service.url(demo::Host::Uploads), chunks, QString(32, 'b')));

        NullChunkServer sink;
        // Has to follow the two uploads above, which go to the demo's own chunk server. The probe
        // below still gets the service's line, and curl still signs with the service's keys.
        service.world()->sys["ppvod_base_url"] = sink.server.origin();
        sinkSends.append(runProbe("upload", {service.lines().first(), video, QString(32, 'c')}).values[1]);
        sinkCurls.append(curlTime(service, sink.server.origin(), chunks, QString(32, 'd')));
        const QString copy = folder.filePath("copy");
        // --reflink=never forces a real copy on file systems that could merely share the blocks.
        // Copying and then hashing is the counterpart of what the import does.
        copies.append(timeOf("cp", {"--reflink=never", video, copy}) + timeOf("md5sum", {copy}));
        QFile::remove(copy);
    }
    // Turns milliseconds into MB/s: a median of 2000 ms gives 500 * 1000 / 2000 = 250. More is
    // better here, hence AtLeast for the speeds.
    const auto speed = [](const QList<double> &times) { return kMegabytes * 1000 / median(times); };
    return QList<Figure>{
        {"sending 500 MB, against curl", speed(sends), speed(curls), "MB/s", 0.8, Figure::AtLeast},
        {"sending 500 MB, server keeping nothing, against curl", speed(sinkSends), speed(sinkCurls), "MB/s",
         0.8, Figure::AtLeast},
        {"importing 500 MB, against cp and md5sum", median(imports), median(copies), "ms", 1.3},
        {"memory grown by the upload, against its allowance", median(growths), 40, "MB", 1}};
});

} // namespace
} // namespace fenniq::bench
