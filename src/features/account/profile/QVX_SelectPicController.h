#pragma once

#include "features/account/profile/ProfileController.h"
#include "ui/lists/PagedList.h"

#include <QImage>

namespace fenniq {

/// The choice of an avatar: one of the service's presets, or for a VIP a photo of their own.
class QVX_SelectPicController : public fenniq::ProfileController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    /// The cell for a photo stands in place of the first preset.
    Q_PROPERTY(fenniq::PagedListBase *presets READ presets CONSTANT)
    /// Shown in that cell from its upload until the avatar has changed.
    Q_PROPERTY(QVariant photo READ photo NOTIFY photoChanged)

public:
    explicit QVX_SelectPicController(Context &context);

    PagedListBase *presets() { return &m_presets; }
    QImage photo() const { return m_photo; }

    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void save();

signals:
    void photoChanged();

private:
    struct Preset {
        std::optional<QString> full_url;  ///< The picture.
        std::optional<QString> group_url; ///< What the service calls it.
        /// Only an entry of texts alone can be chosen.
        bool isAllText = false;

        static Preset read(const QJsonValue &entry);
        bool isComplete() const { return isAllText && full_url && group_url; }
    };

    void viewDidLoad() override { m_presets.refresh(); }
    void choosePhoto();
    void upload(const QImage &picture);
    void changeAvatar(const QString &value);
    void setPhoto(const QImage &photo);

    PagedList<Preset> m_presets;
    std::optional<QString> m_selected; ///< Its `group_url`.
    QImage m_photo;
    PJProgressHUD::Hold m_uploading;
};

} // namespace fenniq
