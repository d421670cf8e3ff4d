/*
 * Makes the code's image as soon as the text changes, and paints it through one `ImageNode` that
 * is kept from frame to frame.
 */
#include "ui/pictures/QrCode.h"

#include "service/pictures/QrCodes.h"
#include "ui/pictures/ImageNode.h"

namespace fenniq {

QrCode::QrCode(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setImplicitSize(120, 120);
    connect(this, &QrCode::widthChanged, this, &QrCode::update);
    connect(this, &QrCode::heightChanged, this, &QrCode::update);
    connect(this, &QrCode::textChanged, this, [this] {
        m_code = makeQRCodeImage(m_text);
        update();
    });
}

QSGNode *QrCode::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    auto *code = node ? static_cast<ImageNode *>(node) : new ImageNode;
    // Before a text is set the image is null, and the node draws nothing.
    code->show(*window(), m_code, boundingRect(), Qt::KeepAspectRatio);
    return code;
}

} // namespace fenniq
