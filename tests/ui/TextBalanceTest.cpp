#include "ui/controls/TextBalance.h"

#include <QRegularExpression>
#include <QTextLayout>
#include <gmock/gmock.h>

namespace fenniq::test {
namespace {

struct Shape {
    int lines = 0;
    QString last;
};

Shape shapeOf(const QString &text, const QFont &font, qreal width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    Shape shape;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++shape.lines;
        shape.last = text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    shape.last.remove(QRegularExpression(R"([\s\p{P}])"));
    return shape;
}

QFont bodyFont(int pixels)
{
    QFont font("Noto Sans CJK SC");
    font.setPixelSize(pixels);
    return font;
}

// Every width at which a dialog's text would end on one character is narrowed until it doesn't, and the text
// keeps its number of lines.
TEST(TextBalance, NoWidthLeavesALoneCharacterOnTheLastLine)
{
    const QStringList texts{"该视频由【慢慢先生】上传，您最终购买价格为",
                            "你的观影体验已用完，请开通会员或邀请好友注册获取免费VIP，立即解锁极致影音体验！",
                            "画面抖动较明显，请重新剪辑后再上传。（示例）",
                            "您的账号被其他设备使用，请删除应用并重新下载安装App"};
    for (const int pixels : {14, 18}) {
        const QFont font = bodyFont(pixels);
        int lone = 0;
        for (const QString &text : texts) {
            for (int width = 160; width <= 340; ++width) {
                const Shape plain = shapeOf(text, font, width);
                if (plain.lines < 2 || plain.last.size() > 1)
                    continue;
                ++lone;
                const qreal slack = TextBalance::slack(text, font, width);
                const Shape balanced = shapeOf(text, font, width - slack);
                EXPECT_GT(balanced.last.size(), 1) << text.toStdString() << " at " << width;
                EXPECT_EQ(balanced.lines, plain.lines) << text.toStdString() << " at " << width;
            }
        }
        EXPECT_GT(lone, 0) << "the texts never end on one character at " << pixels << " px";
    }
}

TEST(TextBalance, TextThatEndsWellIsLeftAlone)
{
    const QFont font = bodyFont(14);
    EXPECT_EQ(TextBalance::slack("周末愉快。", font, 300), 0); // one line
    EXPECT_EQ(TextBalance::slack("第一行\n第", font, 300), 0); // the line break is the author's
    EXPECT_EQ(TextBalance::slack("", font, 300), 0);
    EXPECT_EQ(TextBalance::slack("本周新增了山川与海岸两个栏目", font, 0), 0); // not laid out yet
    const QString ending = "本周新增了山川与海岸两个栏目，欢迎观看。";
    for (int width = 120; width <= 280; ++width) {
        if (shapeOf(ending, font, width).last.size() > 1) {
            EXPECT_EQ(TextBalance::slack(ending, font, width), 0) << width;
        }
    }
}

} // namespace
} // namespace fenniq::test
