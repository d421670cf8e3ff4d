/*
 * Checks which addresses pass as web or socket ones, and that adding a path or query keeps what
 * the base has already encoded.
 */
#include "core/Address.h"

#include <gtest/gtest.h>

namespace fenniq {
namespace {

TEST(Address, OnlyWebAddressesWithAHostPass)
{
    // Upper-case schemes, blanks around the address and a space within its path are all accepted.
    for (const char *good :
         {"http://a.example", "HTTPS://a.example:8443/b?c=d", " http://[::1]/视频 1.mp4\n"})
        EXPECT_TRUE(Address::web(good)) << good;
    for (const char *bad :
         {"", "a.example", "/etc/passwd", "//a.example", "file:///etc/passwd", "file://host/x",
          "javascript:alert(1)", "data:text/html,x", "qrc:/x", "ftp://a.example", "http://", "http:///x",
          "http:a.example", "http://a b/", "ws://a.example"})
        EXPECT_FALSE(Address::web(bad)) << bad;
    EXPECT_TRUE(Address::socket("wss://a.example"));
    EXPECT_FALSE(Address::socket("https://a.example"));
}

TEST(Address, JoinsAPathWithOneSlash)
{
    // The base's `%20` must not turn into `%2520`, and a slash on both sides, or on neither, still
    // gives one.
    for (const char *base : {"http://a.example/v%201", "http://a.example/v%201/"}) {
        for (const char *path : {"/ping", "ping"})
            EXPECT_EQ(Address::withPath(QUrl(base), path).toEncoded(), "http://a.example/v%201/ping");
    }
}

TEST(Address, AValueCannotPoseAsAnotherField)
{
    // A literal `%41` becomes `%2541` rather than "A", and new fields go before the fragment.
    const QUrl url =
        Address::withQuery(QUrl("http://a.example/?from=a%26b#top"), {{"nick", "甲&vip=1 +#%41"}, {"b", ""}});
    EXPECT_EQ(url.toEncoded(), "http://a.example/?from=a%26b&nick=%E7%94%B2%26vip%3D1%20%2B%23%2541&b=#top");
}

} // namespace
} // namespace fenniq
