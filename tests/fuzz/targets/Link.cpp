// The input is an advert's scheme and, after a line break, its link.

#include "fuzz/Fuzzer.h"
#include "platform/Browser.h"
#include "ui/navigation/LinkRouter.h"

namespace fenniq::fuzz {
namespace {

using namespace LinkRouter;

/// Whatever program is given this address can only take it for one of the two schemes.
void requireHarmless(const QUrl &url, const QByteArray &scheme)
{
    const QByteArray text = url.toEncoded();
    REQUIRE(text.startsWith(scheme + "://") || text.startsWith(scheme + "s://"));
    REQUIRE(std::ranges::all_of(text, [](char letter) { return letter > ' ' && letter < 0x7f; }));
    REQUIRE(!QUrl::fromEncoded(text).host().isEmpty());
}

class CheckingBrowser final : public Browser {
    bool launch(const QUrl &url) override
    {
        requireHarmless(url, "http");
        return true;
    }
};

void follow(const Destination &destination, const QString &scheme)
{
    // In the order of the kinds.
    const QString schemes[] = {{},         "phone://", "code://", "buyvip://", "user://",
                               "video://", "url://",   "task://", "share://"};
    REQUIRE(destination.kind == Destination::Nowhere || scheme.startsWith(schemes[destination.kind]));
    if (destination.kind == Destination::Browser)
        CheckingBrowser().open(destination.argument);
}

/// No text that is added to an address can lead it to another server or pose as another field.
void checkAdditions(const QUrl &base, const QString &text)
{
    const QUrl url = Address::withQuery(Address::withPath(base, text), {{"last", text}});
    REQUIRE(url.scheme() == base.scheme() && url.authority() == base.authority());
    const QByteArray lastField = url.query(QUrl::FullyEncoded).toLatin1().split('&').last();
    REQUIRE(QByteArray::fromPercentEncoding(lastField) == "last=" + text.toUtf8());
}

} // namespace

QByteArrayList seeds()
{
    return {"phone://",
            "code://\n",
            "buyvip://\n",
            "user://\n",
            "task://1\n",
            "share://\n",
            "video://\n12",
            "video://12",
            "url://https://example.org/a",
            "url://\nhttps://user:word@example.org:8443/a/b?c=d&e=%20#f",
            "url://\n http://[::1]/",
            "url://\nhttp://例子.中国/路径",
            "url://\nfile:///etc/passwd",
            "/a?b\nwss://example.org"};
}

void check(const QByteArray &input)
{
    const QString text = QString::fromUtf8(input);
    const QString scheme = text.section(u'\n', 0, 0);
    const auto link = text.contains(u'\n') ? std::optional(text.section(u'\n', 1)) : std::nullopt;

    for (const Rules rules : {kFeedAdvert, kAdvertCover, kLaunchAdvert, kBanner, kWithoutShare}) {
        const Destination destination = resolve(scheme, link, rules);
        REQUIRE(destination.argument.isEmpty() || destination.argument == link);
        follow(destination, scheme);
    }
    follow(resolveTask(text), text);

    if (const auto url = Address::web(link.value_or(QString())))
        checkAdditions(*url, scheme);
    if (const auto url = Address::socket(link.value_or(QString())))
        requireHarmless(*url, "ws");
}

} // namespace fenniq::fuzz
