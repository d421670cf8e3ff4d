#pragma once

#include "features/creator/import/videoInfo.h"
#include "service/models/CreatorModels.h"
#include "ui/lists/ListModel.h"
#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// The entries of the upload form (cover, title, price and tags) and the hints beside them.
class QVX_UpDetailHeadView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the upload form")
    Q_PROPERTY(QVariant cover READ cover NOTIFY coverChanged)
    Q_PROPERTY(QString timeLong MEMBER m_timeLong CONSTANT)
    Q_PROPERTY(QString title MEMBER title NOTIFY edited)
    Q_PROPERTY(QString price MEMBER price NOTIFY edited)
    Q_PROPERTY(QString coverHint READ coverHint NOTIFY configured)
    Q_PROPERTY(QString priceHint READ priceHint NOTIFY configured)
    Q_PROPERTY(QString pricePlaceholder READ pricePlaceholder NOTIFY configured)
    Q_PROPERTY(bool priceLocked READ isPriceLocked NOTIFY configured)
    Q_PROPERTY(QString maxTagText READ maxTagText NOTIFY configured)
    Q_PROPERTY(fenniq::ListModelBase *tags READ tags CONSTANT)

public:
    QVX_UpDetailHeadView(QVX_BaseViewController &page, const videoInfo &video);

    void configure(const UploadConfigModel &config);
    /// Without values until the settings have arrived.
    UploadConfigModel config() const { return m_config.value_or(UploadConfigModel()); }

    QImage cover() const { return m_cover; }
    /// Where the picked cover is stored; empty while the first frame stands in for it.
    QString coverUri() const { return m_coverUri; }
    bool isUploadingCover() const { return bool(m_coverHud); }
    /// The ids of the selected tags, in the order they were selected.
    QStringList selArr() const;

    QString coverHint() const { return config().cover_desc.value_or(QString()); }
    QString priceHint() const { return config().price_desc.value_or(QString()); }
    QString pricePlaceholder() const;
    bool isPriceLocked() const { return m_config && m_config->is_can_upload_coin != true; }
    QString maxTagText() const { return QString("最多选择%1个标签").arg(maxTag()); }
    ListModelBase *tags() { return &m_tags; }

    Q_INVOKABLE void selAction(int row);
    Q_INVOKABLE void pickCover();

    QString title;
    QString price;

signals:
    void configured();
    void coverChanged();
    void edited();

private:
    struct Tag {
        int row;
        QString id;
        QString title;
    };

    qint64 maxTag() const { return config().max_tag_num.value_or(5); }
    void uploadCover(const QImage &picture);

    QVX_BaseViewController &m_page;
    std::optional<UploadConfigModel> m_config;
    QImage m_cover;
    QString m_coverUri;
    QString m_timeLong;
    PJProgressHUD::Hold m_coverHud;
    QList<int> m_selectedRows;
    ListModel<Tag> m_tags;
};

} // namespace fenniq
