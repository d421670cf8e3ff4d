/*
 * Holds what the user enters in the upload form and applies the limits that the service sets. The
 * form starts with the video's own picture and duration; `configure` then brings the tags, the tag
 * limit and the price lock. Selected tags are kept as row numbers and turned into ids only when
 * asked for. A picked cover is uploaded first and replaces the old one only on success.
 */
#include "features/creator/form/QVX_UpDetailHeadView.h"

#include "service/PictureUpload.h"
#include "ui/album/AlbumPicker.h"

namespace fenniq {

// The "chosen" role looks into `m_selectedRows` each time it is read, so the tags themselves carry
// no mark of the selection.
QVX_UpDetailHeadView::QVX_UpDetailHeadView(QVX_BaseViewController &page, const videoInfo &video)
    : m_page(page)
    , m_cover(video.image)
    , m_timeLong(video.longText)
    , m_tags({{"title", &Tag::title},
              {"chosen", [this](const Tag &tag) { return m_selectedRows.contains(tag.row); }}})
{
}

void QVX_UpDetailHeadView::configure(const UploadConfigModel &config)
{
    m_config = config;
    QList<Tag> tags;
    for (const QJsonObject &tag : config.tags.value_or(QList<QJsonObject>())) {
        // The size before the append is the new tag's row: 0, 1, 2 and so on. The selection relies
        // on it. A missing id or title becomes empty text, and the tag keeps its place.
        tags.append({int(tags.size()), fromJson<QString>(tag["id"]).value_or(QString()),
                     fromJson<QString>(tag["title"]).value_or(QString())});
    }
    m_tags.setItems(tags);
    // What was typed before the lock was known could not be taken back.
    if (isPriceLocked()) {
        price.clear();
        emit edited();
    }
    // Comes last, as the hints and the lock that are read in response depend on the new settings.
    emit configured();
}

QStringList QVX_UpDetailHeadView::selArr() const
{
    QStringList ids;
    for (const int row : m_selectedRows)
        ids.append(m_tags.at(row)->id);
    return ids;
}

QString QVX_UpDetailHeadView::pricePlaceholder() const
{
    if (!isPriceLocked())
        return "请输入金额（免费不输入即可）";
    return QString("请输入金额（还需%1部免费视频解锁)").arg(m_config->need_upload_free_num.value_or(0));
}

void QVX_UpDetailHeadView::selAction(int row)
{
    // Tapping a selected row removes it here and skips the limit. With a limit of 5 and five
    // selected, a sixth row only brings the warning, while tapping one of the five frees a place.
    if (m_tags.at(row) && !m_selectedRows.removeOne(row)) {
        if (m_selectedRows.size() >= maxTag())
            return m_page.showToast(ToastKind::Warning, QString("选取数量超过限制,最多%1个").arg(maxTag()));
        m_selectedRows.append(row);
    }
    // The list cannot see that the selection changed, so it has to be told to read its roles
    // again.
    m_tags.reread();
}

void QVX_UpDetailHeadView::pickCover()
{
    if (!isUploadingCover())
        presentAlbumPicker(m_page, {}, [this](const auto &items) { uploadCover(items.first().image); });
}

void QVX_UpDetailHeadView::uploadCover(const QImage &picture)
{
    // The hold is also the mark of a running upload: `isUploadingCover` tests it, and `pickCover`
    // refuses to start another.
    m_coverHud = m_page.context().hud.hold(&m_page, PJProgressHUD::Spinner);
    uploadPicture(m_page.services(), picture, PicturePurpose::AvatarOrCover, this,
                  [this, picture](const PictureUploadResult &result) {
                      // Let go before the outcome is looked at, or a failed upload would block the
                      // next attempt.
                      m_coverHud.reset();
                      if (!result.link_url)
                          return m_page.showToast(ToastKind::Error, result.message);
                      // Address and picture change together and only on success, so the cover
                      // shown is the one stored. After a failure the former pair stays.
                      m_coverUri = *result.link_url;
                      m_cover = picture;
                      emit coverChanged();
                  });
}

} // namespace fenniq
