#include "core/Text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

namespace fenniq {

std::optional<QString> utf8Text(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    return decoder.hasError() ? std::nullopt : std::optional(text);
}

std::optional<qint64> toInteger(QStringView text)
{
    bool isNumber = false;
    const qint64 value = text.toLongLong(&isNumber);
    // toLongLong() skips blanks around the digits.
    return isNumber && text.trimmed().size() == text.size() ? std::optional(value) : std::nullopt;
}

qsizetype characterCount(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

bool isMobilePhoneNumber(const QString &text)
{
    return text.contains(QRegularExpression(QRegularExpression::anchoredPattern("1[0-9]{10}")));
}

bool isURL(const QString &text)
{
    return text.contains(QRegularExpression("[a-zA-z]://"));
}

QJsonValue parseJson(const QByteArray &json)
{
    // QJsonDocument takes only an object or an array at the top, so the value is read as an array of one.
    const QJsonArray values = QJsonDocument::fromJson('[' + json + ']').array();
    return values.size() == 1 ? values.first() : QJsonValue(QJsonValue::Undefined);
}

std::optional<QJsonObject> toDictionary(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    return document.isObject() ? std::optional(document.object()) : std::nullopt;
}

QString compactJson(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace fenniq
