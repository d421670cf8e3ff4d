#pragma once

#include "features/creator/import/QVX_UpSelectController.h"
#include "features/creator/upload/QVX_ManagerHolder.h"
#include "support/journey/Journey.h"

namespace fenniq::test {

/// Journeys of a user who uploads.
class Creating : public Journey {
protected:
    static constexpr auto kUploads = "/uploads";
    static constexpr auto kCreate = "/app/api/creator/create/video";
    static constexpr auto kDelete = "/app/api/creator/delete/video";
    static constexpr auto kSettings = "/app/api/creator/upload/setting";
    static constexpr auto kSuccess = "上传成功，等待转码";
    static constexpr auto kStopped = "已中断，重启应用后可继续";
    static constexpr auto kLost = "文件已丢失，请取消后重新上传";
    static constexpr auto kTitle = "山间的清晨";
    /// The last chunk has one byte, and the file is longer than what its short hash covers.
    static constexpr qint64 kThreeChunks = 2 * kChunkSize + 1;

    void SetUp() override { app.start(); }

    /// A sample clip, padded with noise to `size` bytes if that is more.
    static QByteArray clip(qint64 size = 0, int number = 0);
    /// Puts a file into the album, and gives its path.
    QString own(const QString &name, const QByteArray &bytes);

    /// Opens the selection page unless it is open, and waits for the import to end.
    void import(const QString &path);
    /// Imports the video, and opens its form.
    void openForm(const QString &path);
    /// Enters the least that passes the checks.
    void fillForm();
    void submit(const QString &path);

    /// Lets `passing` requests through to the upload server, and strikes the next.
    void strikeAfter(int passing, const demo::Fault &fault);
    /// The indices of the chunks that were posted.
    QList<int> postedChunks();
    /// What the server has merged; empty when it has nothing.
    QByteArray mergedBytes();
    /// The files under the app's "Documents" that belong to imports and uploads.
    QStringList workingFiles();
    QString documents(const QString &path)
    {
        return app.services().platform.folders.documents() + '/' + path;
    }
};

} // namespace fenniq::test
