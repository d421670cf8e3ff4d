#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace fenniq {

/// The QR code of a text: black on white, correction level H, five pixels a module, with a narrow white
/// margin. Null for an empty text or one that is too long for a code. A `logo` covers its middle.
QImage makeQRCodeImage(const QString &content, const QImage &logo = {});

/// Which codes a reader looks for.
enum class CodeTypes { Qr, QrAndBars /* also EAN-13 and Code 128 */ };

/// The text of the first code in a picture or camera frame. Safe on any thread.
std::optional<QString> detectQRCode(const QImage &image, CodeTypes types = CodeTypes::Qr);

} // namespace fenniq
