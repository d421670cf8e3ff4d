// Makes the demo service's clips: fenniq-make-clips FFMPEG FOLDER
//
// Painting and encoding are what costs, so only a short loop is encoded, and then repeated by copying.

#include "demo-clips/Clip.h"
#include "demo-clips/Scene.h"
#include "demo-clips/Tune.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QThreadPool>

#include <fcntl.h>
#include <future>
#include <iostream>

using namespace fenniq::demo;

namespace {

// loopSeconds has to divide Clip::seconds, as the loop is repeated a whole number of times: 20 / 5
// gives four rounds of 120 frames.
constexpr int framesPerSecond = 24;
constexpr int loopSeconds = 5;
constexpr int tuneCount = 5;
constexpr int workerCount = 4;

/// One run of ffmpeg inside a folder. The arguments are separated by spaces.
class Ffmpeg {
public:
    // Starts ffmpeg at once. The split is at every single space, so no argument may contain one;
    // file names stay short because they are relative to the working directory.
    Ffmpeg(const QDir &folder, const QString &arguments)
    {
        m_process.setWorkingDirectory(folder.path());
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        // Runs in the child before ffmpeg starts, where descriptor 0 is already the pipe. A frame
        // of 480 x 1040 takes 748,800 bytes and one of 960 x 540 takes 777,600, both below 1 MiB.
        m_process.setChildProcessModifier([] { fcntl(0, F_SETPIPE_SZ, 1 << 20); }); // Room for a frame.
        m_process.start(QCoreApplication::arguments()[1], ("-v error -y " + arguments).split(' '));
    }

    // Returns only when the bytes have left the process's buffer, so frames don't pile up in
    // memory when painting outruns encoding. No event loop runs here, so it is the waiting that
    // does the writing. A failed wait ends the loop as well, and finish() then looks at how ffmpeg
    // ended.
    Ffmpeg &feed(const QByteArray &bytes)
    {
        m_process.write(bytes);
        while (m_process.bytesToWrite() > 0 && m_process.waitForBytesWritten(-1)) {
        }
        return *this;
    }

    void finish()
    {
        // Tells ffmpeg that its input is over; without it, a run that reads from the pipe would
        // wait forever.
        m_process.closeWriteChannel();
        m_process.waitForFinished(-1);
        // error() is UnknownError as long as nothing went wrong, so this also catches a program
        // that didn't start or that crashed, where the exit code means nothing.
        if (m_process.error() != QProcess::UnknownError || m_process.exitCode() != 0)
            throw std::runtime_error("ffmpeg failed: " + m_process.arguments().join(' ').toStdString());
    }

private:
    QProcess m_process;
};

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

/// The encoder's own format (BT.601). Converting here is cheaper than piping RGB for ffmpeg to convert.
QByteArray toYuv420(const QImage &image)
{
    // Three planes in a row: full-size luma, then two of a quarter of the area. Width and height
    // must be even, and the image must have 32 bits per pixel, as Scene's frames do.
    const int width = image.width();
    const int area = width * image.height();
    QByteArray planes(area * 3 / 2, Qt::Uninitialized);
    char *y = planes.data();
    char *u = y + area;
    char *v = u + area / 4;
    for (int row = 0; row < image.height(); ++row) {
        const auto *rgb = reinterpret_cast<const QRgb *>(image.constScanLine(row));
        // 4224 is 16 * 256 for the offset plus 128 for rounding: black becomes 16, and white (220
        // * 255 + 4224) >> 8 = 235.
        for (int x = 0; x < width; ++x)
            *y++ = char((66 * qRed(rgb[x]) + 129 * qGreen(rgb[x]) + 25 * qBlue(rgb[x]) + 4224) >> 8);
        // Chroma comes from the top left pixel of each 2 x 2 block, without averaging. 32896 is
        // 128 * 256 + 128, which puts grey at 128.
        for (int x = 0; row % 2 == 0 && x < width; x += 2) {
            *u++ = char((112 * qBlue(rgb[x]) - 38 * qRed(rgb[x]) - 74 * qGreen(rgb[x]) + 32896) >> 8);
            *v++ = char((112 * qRed(rgb[x]) - 94 * qGreen(rgb[x]) - 18 * qBlue(rgb[x]) + 32896) >> 8);
        }
    }
    return planes;
}

// Encodes the silent loop that makeClip() repeats. Key frames are at most 60 frames, or 2.5 s,
// apart to match -hls_time there, since copied video can be cut only at a key frame. One thread
// each is enough, as the pool already runs several clips at once.
void encodeLoop(const Clip &clip, const QDir &folder)
{
    constexpr int frames = loopSeconds * framesPerSecond;
    Ffmpeg ffmpeg(folder,
                  QString("-threads 1 -f rawvideo -pix_fmt yuv420p -s %1x%2 -r %3 -i - -filter_threads 1 "
                          "-colorspace smpte170m -c:v libx264 -preset superfast -crf 21 -bf 0 -g %4 "
                          "-threads 1 loop.mp4")
                      .arg(clip.size().width())
                      .arg(clip.size().height())
                      .arg(framesPerSecond)
                      .arg(frames / 2));
    Scene scene(clip.number, clip.size());
    // Stops at 119 / 120: time 1 would show the first frame twice at the seam.
    for (int i = 0; i < frames; ++i)
        ffmpeg.feed(toYuv420(scene.frame(double(i) / frames)));
    ffmpeg.finish();
}

// Takes the folder by value, so that cd() moves only this job's copy. The tunes must exist by now.
// Clip 5, for instance, is encrypted (5 % 3 = 2) and gets tune 0.
void makeClip(const Clip &clip, QDir folder)
{
    folder.mkdir(QString::number(clip.number));
    folder.cd(QString::number(clip.number));
    encodeLoop(clip, folder);

    QString output = "-hls_time 2.5 -hls_playlist_type vod clip.m3u8";
    if (clip.format() == Clip::Format::Mp4) {
        output = "-movflags +faststart clip.mp4";
    } else if (clip.format() == Clip::Format::EncryptedHls) {
        // The key has 16 bytes, as AES-128 needs. In key-info, the first line is the address that
        // goes into the playlist and the second the file that ffmpeg reads the key from.
        writeFile(folder.filePath("clip.key"), "sample clip key!");
        writeFile(folder.filePath("key-info"), "clip.key\nclip.key\n");
        output.prepend("-hls_key_info_file key-info ");
    }
    // An option of ffmpeg applies to the next file named, so -stream_loop repeats only the video.
    // It counts the extra rounds: 20 / 5 - 1 = 3.
    Ffmpeg(folder, QString("-stream_loop %1 -i loop.mp4 -i ../tune%2.m4a -c copy %3")
                       .arg(Clip::seconds / loopSeconds - 1)
                       .arg(clip.number % tuneCount)
                       .arg(output))
        .finish();
    // The key itself stays, because the playlist refers to it.
    folder.remove("loop.mp4");
    folder.remove("key-info");
}

/// On threads of the global pool, where QPainter does not split every fill over further threads.
void inParallel(int count, const std::function<void(int)> &job)
{
    std::vector<std::future<void>> results;
    for (int i = 0; i < count; ++i) {
        // The pool wants a callable that can be copied, which a packaged_task is not, hence the
        // shared pointer. The task also keeps an exception for get() instead of letting it escape
        // on a pool thread.
        const auto task = std::make_shared<std::packaged_task<void()>>(std::bind_front(job, i));
        results.push_back(task->get_future());
        QThreadPool::globalInstance()->start([task] { (*task)(); });
    }
    // Every job has ended before the first failure is thrown again, so none still runs while the
    // caller handles it.
    QThreadPool::globalInstance()->waitForDone();
    for (std::future<void> &result : results)
        result.get();
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: fenniq-make-clips FFMPEG FOLDER\n";
        return 2;
    }
    const QDir folder(QCoreApplication::arguments()[2]);
    folder.mkpath(".");
    QThreadPool::globalInstance()->setMaxThreadCount(workerCount);
    try {
        // All tunes come first, as each clip is joined with one of them.
        inParallel(tuneCount, [&](int number) {
            Ffmpeg(
                folder,
                QString("-f f32le -ar %1 -i - -c:a aac -b:a 48k tune%2.m4a").arg(tuneSampleRate).arg(number))
                .feed(composeTune(number))
                .finish();
        });
        inParallel(Clip::count + 1, [&](int number) { makeClip({number}, folder); });
    } catch (const std::exception &error) {
        std::cerr << "fenniq-make-clips: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
