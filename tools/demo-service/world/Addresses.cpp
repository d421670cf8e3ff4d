/*
 * Builds the full addresses of generated pictures and clips by putting a stored host origin before
 * a path. The picture methods share one path builder and differ in the kind they name, in whether
 * they take a caption and in which formats they allow. The origins are read at the time of the
 * call, so they must be set before an address is built from them.
 */
#include "demo-service/world/Addresses.h"

#include "demo-clips/Clip.h"

namespace fenniq::demo {
namespace {

// The caption is part of the path, since only an address that ends in ".ceb" counts as encrypted.
QString path(const QString &kind, int number, const QString &caption, const QString &format)
{
    // Hex keeps spaces, line breaks, slashes and non-ASCII text out of the path: badge 3 with the
    // caption "Hi" becomes "/pictures/badge/3-4869.png". Without a caption the dash goes too.
    const QString suffix = caption.isEmpty() ? QString() : QString('-' + caption.toUtf8().toHex());
    return QString("/pictures/%1/%2%3.%4").arg(kind, QString::number(number), suffix, format);
}

} // namespace

QString Addresses::avatar(int number, const QString &format) const
{
    return pictures + path("avatar", number, {}, format);
}

QString Addresses::cover(int clip, const QString &format) const
{
    return pictures + path("cover", clip, {}, format);
}

QString Addresses::banner(int number, const QString &caption, const QString &format) const
{
    return pictures + path("banner", number, caption, format);
}

QString Addresses::strip(int number, const QString &caption) const
{
    return pictures + path("strip", number, caption, "jpg");
}

QString Addresses::board(int number, const QString &caption) const
{
    return pictures + path("board", number, caption, "jpg");
}

QString Addresses::poster(int number, const QString &caption, const QString &format) const
{
    return pictures + path("poster", number, caption, format);
}

QString Addresses::badge(int number, const QString &caption) const
{
    return pictures + path("badge", number, caption, "png");
}

QString Addresses::icon(int number, const QString &glyph) const
{
    return pictures + path("icon", number, glyph, "png");
}

QString Addresses::play(int clip) const
{
    return videos + "/clips/" + Clip{clip}.file();
}

} // namespace fenniq::demo
