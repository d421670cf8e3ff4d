#include "core/Settings.h"

#include "core/Address.h"
#include "core/Text.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace fenniq {
namespace {

/// What a value must be, as a test and in words.
struct Rule {
    bool (*accepts)(const QString &);
    const char *expectation;
};

constexpr Rule kAnyText{[](const QString &value) { return !value.isEmpty(); }, "must not be empty"};
constexpr Rule kCipherKey{[](const QString &value) { return value.toUtf8().size() == 16; },
                          "must be 16 characters long"};
constexpr Rule kHeaderName{
    [](const QString &value) { return QRegularExpression("^[A-Za-z0-9_-]+$").match(value).hasMatch(); },
    "must be the name of an HTTP header"};
constexpr Rule kOptionalHost{[](const QString &value) { return value.isEmpty() || Address::web(value); },
                             "must be an http or https address"};

struct Entry {
    const char *section;
    const char *key;
    QString Settings::*member;
    Rule rule;
};

constexpr Entry kEntries[] = {
    {"service", "handshake", &Settings::defaultHandshake, kAnyText},
    {"service", "line_test_value", &Settings::lineTestValue, kAnyText},
    {"keys", "payload", &Settings::payloadKey, kCipherKey},
    {"keys", "image", &Settings::imageKey, kCipherKey},
    {"keys", "chat", &Settings::chatKey, kCipherKey},
    {"keys", "line_list", &Settings::lineListKey, kCipherKey},
    {"keys", "upload_salt", &Settings::uploadSalt, kAnyText},
    {"pictures", "header_name", &Settings::imageHeaderName, kHeaderName},
    {"pictures", "header_value", &Settings::imageHeaderValue, kAnyText},
    {"hosts", "static_pages", &Settings::staticPagesHost, kOptionalHost},
    {"hosts", "public_address", &Settings::publicAddressHost, kOptionalHost},
    {"hosts", "creator_pages", &Settings::creatorPagesHost, kOptionalHost},
};

QString unquoted(const QString &text)
{
    const QString value = text.trimmed();
    const bool isQuoted = value.size() >= 2 && value.front() == u'"' && value.back() == u'"';
    return isQuoted ? value.sliced(1, value.size() - 2) : value;
}

std::optional<Failure> assignLines(Settings &settings, const QString &value)
{
    settings.lines.clear();
    for (const QString &item : value.split(u',')) {
        const QString line = item.trimmed();
        if (line.isEmpty())
            continue;
        if (!Address::web(line))
            return Failure{QString("the server line \"%1\" is not an http or https address").arg(line)};
        settings.lines << line;
    }
    return std::nullopt;
}

std::optional<Failure> assign(Settings &settings, const QString &section, const QString &key,
                              const QString &value)
{
    if (section == "service" && key == "lines")
        return assignLines(settings, value);

    const auto *entry = std::ranges::find_if(
        kEntries, [&](const Entry &known) { return section == known.section && key == known.key; });
    if (entry == std::end(kEntries))
        return Failure{QString("there is no setting \"%1\" under [%2]").arg(key, section)};
    if (!entry->rule.accepts(value))
        return Failure{QString("\"%1\" under [%2] %3").arg(key, section, entry->rule.expectation)};
    settings.*entry->member = value;
    return std::nullopt;
}

QUrl pageOn(const QString &host, const QString &path)
{
    return host.isEmpty() ? QUrl() : Address::withPath(QUrl(host), path);
}

} // namespace

QUrl Settings::staticPage(const QString &path) const
{
    return pageOn(staticPagesHost, path);
}

QUrl Settings::creatorPage(const QString &path) const
{
    return pageOn(creatorPagesHost, path);
}

QString Settings::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/fenniq/fenniq.ini";
}

// Not QSettings: it passes over what it can't read, cuts values at ";" and can't say which line is at fault.
Result<Settings> Settings::load(const QString &path)
{
    const QString advice = "name the server with lines=ADDRESS under [service]";
    if (!QFileInfo::exists(path))
        return Failure{QString("the config file %1 does not exist; create it and %2").arg(path, advice)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure{QString("cannot read the config file %1: %2").arg(path, file.errorString())};
    const auto text = utf8Text(file.read(1 << 20));
    if (!text)
        return Failure{QString("the config file %1 is not UTF-8 text").arg(path)};

    Settings settings;
    QString section;
    int number = 0;
    for (const QString &rawLine : text->split(u'\n')) {
        ++number;
        const QString line = rawLine.trimmed();
        std::optional<Failure> fault;
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']'))
            section = line.sliced(1, line.size() - 2).trimmed();
        else if (const qsizetype sign = line.indexOf(u'='); sign > 0)
            fault = assign(settings, section, line.first(sign).trimmed(), unquoted(line.sliced(sign + 1)));
        else
            fault = Failure{"expected [section] or key=value"};
        if (fault)
            return Failure{
                QString("config file %1, line %2: %3").arg(path, QString::number(number), fault->message)};
    }
    if (settings.lines.isEmpty())
        return Failure{QString("the config file %1 has no server line; %2").arg(path, advice)};
    return settings;
}

} // namespace fenniq
