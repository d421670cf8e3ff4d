#include "app/InterfaceFont.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRawFont>
#include <gtest/gtest.h>

namespace fenniq::test {
namespace {

QImage drawn(const QString &text, const char *family, QFont::Weight weight, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setWeight(weight);
    QImage image(24 * pixels, 2 * pixels, QImage::Format_RGB32);
    // A ground of the app's own dark pages, where glyphs blend as they do on the window.
    image.fill(QColor(0x161823));
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// The interface's font is its own file, and draws every text to the pixel as the collection it was cut from:
// what it keeps, in each weight the views ask for, and what it lacks, which its fallback draws.
TEST(InterfaceFont, DrawsTextAsTheCollectionItWasCutFrom)
{
    interfaceFont::nameFallback();
    interfaceFont::addFiles();
    QFont font(interfaceFont::kFamily);
    font.setPixelSize(15);
    const QRawFont own = QRawFont::fromFont(font);
    ASSERT_EQ(own.familyName(), interfaceFont::kFamily);
    const QString rare = QString::fromUtf8("龘");
    ASSERT_FALSE(own.supportsCharacter(rare.front())) << "a character beyond the font, drawn by its fallback";

    const struct {
        QString text;
        QFont::Weight weight;
        int pixels;
    } cases[] = {
        {QString::fromUtf8("翻过第七座山，刚好赶上日落#山野"), QFont::Normal, 15},
        {QString::fromUtf8("@山间小鹿 2386 评论 V1.0.4 ¥12.00"), QFont::Normal, 12},
        {QString::fromUtf8("会员限时特惠（示例）立即查看 >>"), QFont::Medium, 14},
        {QString::fromUtf8("开通会员 赚钱 00:20"), QFont::DemiBold, 16},
        {QString::fromUtf8("身份证认证 1MB 游客3D885D"), QFont::Bold, 17},
        {QString::fromUtf8("龘龗 靐 齉 ") + rare, QFont::Normal, 15},
        {QString::fromUtf8("龘龗 靐 齉 ") + rare, QFont::Bold, 15},
    };
    for (const auto &one : cases) {
        EXPECT_EQ(drawn(one.text, interfaceFont::kFamily, one.weight, one.pixels),
                  drawn(one.text, interfaceFont::kFallback, one.weight, one.pixels))
            << one.text.toStdString() << " at " << one.pixels << " px, weight " << one.weight;
    }
}

// The views name it through the theme: another name there would draw every text from the fallback, alike but
// from the whole collection.
TEST(InterfaceFont, IsTheThemesFamily)
{
    QQmlEngine engine;
    engine.addImportPath("qrc:/qt/qml");
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport Fenniq.Ui\nQtObject { property string family: Theme.fontFamily }", {});
    const std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("family").toString().toStdString(), interfaceFont::kFamily);
}

} // namespace
} // namespace fenniq::test
