#pragma once

#include "service/pictures/PictureLoader.h"

#include <QBasicTimer>
#include <QQuickItem>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

namespace fenniq {

/// Makes `loader` the one that every `Picture` of `engine` uses. Call it before any QML is loaded.
void installPictureLoader(QQmlEngine &engine, PictureLoader &loader);

/// Shows a picture at the item's size, and its placeholder until then or instead. GIFs play.
///
///     Picture { source: video.cover; placeholder: "playCellBg.png"; radius: 8 }
///     Picture { anchors.fill: parent; placeholder: "sharebg.png" }    // an interface picture as a backdrop
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// An http(s) address; anything else leaves the placeholder.
    Q_PROPERTY(QString source MEMBER m_source NOTIFY contentChanged)
    /// The path of a file that the user picked; shown in place of `source`.
    Q_PROPERTY(QString file MEMBER m_file NOTIFY contentChanged)
    /// A QImage, which QML's tools know only as a variant. Shown in place of `file` and `source`.
    Q_PROPERTY(QVariant image MEMBER m_image NOTIFY contentChanged)
    /// The name of an interface picture that is too large to hold up a frame; shown for want of the above.
    Q_PROPERTY(QString backdrop MEMBER m_backdrop NOTIFY contentChanged)
    /// Whether the request carries the picture header; false for hosts that a stranger chose.
    Q_PROPERTY(bool withHeader MEMBER m_withHeader NOTIFY contentChanged)
    /// The name of an interface picture.
    Q_PROPERTY(QString placeholder MEMBER m_placeholder NOTIFY placeholderChanged)
    /// The placeholder's own size in points.
    Q_PROPERTY(QSizeF placeholderSize READ placeholderSize NOTIFY placeholderChanged)
    Q_PROPERTY(FillMode fillMode MEMBER m_fillMode NOTIFY shapeChanged)
    Q_PROPERTY(qreal radius MEMBER m_radius NOTIFY shapeChanged)
    /// The blur's reach in points.
    Q_PROPERTY(qreal blur MEMBER m_blur NOTIFY shapeChanged)
    /// When set, the picture's outline is filled with this colour.
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY shapeChanged)
    /// False for large pictures that pass by once, which would only crowd the others out of the memory cache.
    Q_PROPERTY(bool keep MEMBER m_keep NOTIFY shapeChanged)
    /// The pixels to a point it is decoded at; 0 for the screen's. A picture that is saved wants more.
    Q_PROPERTY(qreal pixelsPerPoint MEMBER m_pixelsPerPoint NOTIFY shapeChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    /// Width by height of the loaded picture, 0 until it is ready. With only a width, the item still loads.
    Q_PROPERTY(qreal aspectRatio READ aspectRatio NOTIFY statusChanged)

public:
    enum FillMode {
        Stretch = Qt::IgnoreAspectRatio,
        Fit = Qt::KeepAspectRatio,
        Crop = Qt::KeepAspectRatioByExpanding,
    };
    Q_ENUM(FillMode)
    enum Status { Null, Loading, Ready, Error };
    Q_ENUM(Status)

    explicit Picture(QQuickItem *parent = nullptr);

    Status status() const { return m_status; }
    qreal aspectRatio() const { return m_aspectRatio; }
    QSizeF placeholderSize() const;

signals:
    void contentChanged();
    void placeholderChanged();
    void shapeChanged();
    void statusChanged();
    /// Each time it draws anew without a property changing: a picture or placeholder arrives, a fade steps
    /// on, a GIF turns to its next frame.
    void drawingChanged();

protected:
    void geometryChange(const QRectF &now, const QRectF &before) override;
    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *) override;
    void timerEvent(QTimerEvent *event) override;

private:
    PictureLoader *loader() const;
    std::optional<PictureSource> content() const;
    PictureShape shape() const;
    void restart();
    void show(const DecodedPicture &picture, bool fade);
    void setStatus(Status status, qreal aspectRatio);
    const DecodedPicture &foremost() const;
    void scheduleFrame();
    void redraw();

    QString m_source;
    QString m_file;
    QVariant m_image;
    QString m_backdrop;
    bool m_withHeader = true;
    QString m_placeholder;
    FillMode m_fillMode = Crop;
    qreal m_radius = 0;
    qreal m_blur = 0;
    QColor m_color;
    bool m_keep = true;
    qreal m_pixelsPerPoint = 0;
    Status m_status = Null;
    qreal m_aspectRatio = 0;

    PictureTicket m_ticket;
    /// The key of the shape that the content was last asked for in.
    QString m_requested;
    DecodedPicture m_picture;
    DecodedPicture m_placeholderPicture;
    QVariantAnimation m_fade;
    QBasicTimer m_frameTimer;
    qsizetype m_frame = 0;
};

} // namespace fenniq
