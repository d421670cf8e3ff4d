#pragma once

#include "platform/Album.h"

namespace fenniq {

/// An album that is a folder of PNG files, named after the moment they were saved.
class FolderAlbum final : public Album {
public:
    explicit FolderAlbum(QString folder)
        : m_folder(std::move(folder))
    {
    }

    std::optional<QString> save(const QImage &picture, FileAccess access) override;

private:
    QString m_folder;
};

} // namespace fenniq
