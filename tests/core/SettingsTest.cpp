#include "core/Settings.h"

#include "core/Files.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace fenniq {
namespace {

using testing::HasSubstr;

class SettingsFile : public testing::Test {
protected:
    Result<Settings> load(const QByteArray &content)
    {
        EXPECT_TRUE(writeFile(m_folder.filePath("fenniq.ini"), content));
        return Settings::load(m_folder.filePath("fenniq.ini"));
    }

    QTemporaryDir m_folder;
};

TEST_F(SettingsFile, OverridesTheDefaultsThatItNames)
{
    const auto settings =
        load("\xEF\xBB\xBF; a comment\r\n[service]\r\nlines = http://a.example, https://b.example/x,\r\n"
             "[keys]\nchat=\"ab;d,fgh#jklmn=p\"\n");
    ASSERT_TRUE(settings) << settings.error().toStdString();
    EXPECT_EQ(settings->lines, (QStringList{"http://a.example", "https://b.example/x"}));
    EXPECT_EQ(settings->chatKey, "ab;d,fgh#jklmn=p");
    EXPECT_EQ(settings->payloadKey, "Rb4nJx6TfPe8CzVk");
}

TEST_F(SettingsFile, SaysWhatIsWrongAndWhere)
{
    const std::pair<const char *, const char *> cases[] = {
        {"", "has no server line"},
        {"[service]\nlines= ,", "has no server line"},
        {"[service]\nlines=file:///tmp", "line 2: the server line \"file:///tmp\" is not an http"},
        {"[service]\nline=http://a.example", "line 2: there is no setting \"line\" under [service]"},
        {"[service\nlines=http://a.example", "line 1: expected [section] or key=value"},
        {"[keys]\n\npayload=short", "line 3: \"payload\" under [keys] must be 16 characters long"},
        {"[pictures]\nheader_name=a: b", "must be the name of an HTTP header"},
        {"[hosts]\npublic_address=nowhere", "must be an http or https address"},
        {"\xFF\xFE", "is not UTF-8 text"},
    };
    for (const auto &[content, message] : cases)
        EXPECT_THAT(load(content).error().toStdString(), AllOf(HasSubstr(message), HasSubstr("fenniq.ini")));
    EXPECT_THAT(Settings::load(m_folder.filePath("none")).error().toStdString(), HasSubstr("does not exist"));
    EXPECT_THAT(Settings::load(m_folder.path()).error().toStdString(), HasSubstr("cannot read"));
}

} // namespace
} // namespace fenniq
