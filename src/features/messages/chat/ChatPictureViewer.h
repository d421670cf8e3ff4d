#pragma once

#include "features/messages/chat/HMW_MsgPayload.h"
#include "service/pictures/PictureLoader.h"
#include "ui/navigation/QVX_BaseViewController.h"

#include <QRectF>

namespace fenniq {

/// A chat picture that grows from its bubble to fill the window. Open it as a pop-up.
class ChatPictureViewer : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QString source MEMBER m_source CONSTANT)
    Q_PROPERTY(QVariant image MEMBER m_image CONSTANT)
    Q_PROPERTY(bool withHeader MEMBER m_withHeader CONSTANT)
    /// Where the picture lies in the window while it is small.
    Q_PROPERTY(QRectF firstFrame MEMBER m_firstFrame CONSTANT)

public:
    ChatPictureViewer(Context &context, const HMW_MsgPayload &row, bool withHeader, const QRectF &firstFrame)
        : QVX_BaseViewController(context, "Messages/ChatPicturePopup")
        , m_source(row.imgUrl)
        , m_image(row.imgData)
        , m_withHeader(withHeader)
        , m_firstFrame(firstFrame)
    {
    }

    /// What the viewer of `row` shows: the picked picture until the row has its address.
    static PictureSource sourceOf(const HMW_MsgPayload &row, bool withHeader)
    {
        if (!row.imgData.isNull())
            return row.imgData;
        return RemotePicture{row.imgUrl, withHeader};
    }

    /// The picture shrinks back into its row for half a second: as long as its view's transitionTime.
    std::chrono::milliseconds leavingTime() const override { return std::chrono::milliseconds(500); }

private:
    QString m_source;
    QVariant m_image;
    bool m_withHeader;
    QRectF m_firstFrame;
};

} // namespace fenniq
