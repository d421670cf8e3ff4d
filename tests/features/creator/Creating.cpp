/*
 * Supplies the steps that the creator tests share: making sample videos, taking them through the
 * selection page and the form, and looking at what the demo service and the app's folders hold
 * afterwards. The steps build on each other, from import to form to submit, so a test can stop at
 * the stage it needs. Faults for the upload address must be queued before the submit whose
 * requests they are to meet.
 */
#include "Creating.h"

#include "demo-service/endpoints/Creator.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QtEndian>

namespace fenniq::test {

QByteArray Creating::clip(qint64 size, int number)
{
    QByteArray bytes = readFile(CLIPS "/" + demo::Clip{number}.file()).value();
    if (size <= bytes.size())
        return bytes;
    // A "free" box, which players skip.
    QList<quint32> box((size - bytes.size()) / 4 + 1);
    // The fixed seed makes equal arguments give equal bytes, so a test can call this again and
    // compare the result with what was uploaded.
    QRandomGenerator(7).fillRange(box.data(), box.size());
    // The box starts with its own length, header included, in big-endian order, followed by its
    // four-letter type.
    box[0] = qToBigEndian(quint32(size - bytes.size()));
    std::memcpy(&box[1], "free", 4);
    return bytes + QByteArray(reinterpret_cast<const char *>(box.constData()), size - bytes.size());
}

QString Creating::own(const QString &name, const QByteArray &bytes)
{
    const QString path = app.services().platform.folders.pictures + '/' + name;
    EXPECT_TRUE(writeFile(path, bytes));
    return path;
}

void Creating::import(const QString &path)
{
    if (!app.top<QVX_UpSelectController>())
        app.navigator().present(route::UploadSelection{});
    auto *page = app.top<QVX_UpSelectController>();
    page->importVideo(path);
    ASSERT_SOON(!page->isImporting() && !app.showsHud());
}

void Creating::openForm(const QString &path)
{
    import(path);
    app.tap("importedVideo");
    app.tap("上传");
}

void Creating::fillForm()
{
    app.type("titleField", kTitle);
    app.tap("山野");
    app.tap("我已阅读并同意");
}

void Creating::submit(const QString &path)
{
    openForm(path);
    fillForm();
    app.tap("上传");
}

void Creating::strikeAfter(int passing, const demo::Fault &fault)
{
    // An empty fault uses up one request and leaves it alone. With 2 passing, the first two
    // requests get normal answers and the third is struck.
    for (int request = 0; request < passing; ++request)
        service.faults().once(kUploads, {});
    service.faults().once(kUploads, fault);
}

QList<int> Creating::postedChunks()
{
    QList<int> indices;
    for (const demo::Received &request : service.requests(kUploads)) {
        // File checks, chunk checks and the merge use the same address without POST. Order and
        // repeats are kept, so a chunk sent twice shows twice.
        if (request.method == "POST")
            indices.append(request.parameters["chunk"].toString().toInt());
    }
    return indices;
}

QByteArray Creating::mergedBytes()
{
    const QStringList files = service.world()->state<demo::Studio>().files.values();
    // Two merged files also give empty bytes, so an upload stored twice fails a comparison.
    return files.size() == 1 ? readFile(files.first()).value() : QByteArray();
}

QStringList Creating::workingFiles()
{
    QStringList files;
    for (QDirIterator file(documents({}), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        // The pattern is matched against the full path, so a file counts by the folder it lies in;
        // only its name is returned.
        if (file.next().contains(QRegularExpression("videoFiles|KUploadFenPian|task\\.archiver")))
            files.append(file.fileName());
    }
    return files;
}

} // namespace fenniq::test
