/*
 * Fills a world from constant tables of authors, tags, videos and remarks. Position links the
 * tables: a video names its author by index, and a tag's id is its place in the table plus one.
 * Counts and choices are computed from the index of the video instead of drawn at random, so they
 * repeat on every start, while times are set back from the present. Authors must be added before
 * videos, and the world's addresses must be set before either, since they are copied into the
 * records.
 */
#include "demo-service/world/Samples.h"

#include "demo-service/world/Records.h"

namespace fenniq::demo {
namespace {

// `fans` becomes the author's `otherFans`, to which the followers inside the world are added when
// fans are counted.
struct SampleAuthor {
    const char *nick;
    const char *intro;
    int gender;
    int level;
    qint64 fans;
};

constexpr SampleAuthor authors[] = {
    {"山间小鹿", "走走停停，把沿途的光收进口袋。", 2, 5, 128'400},
    {"追光的阿北", "一年有一半的夜晚在等极光。", 1, 4, 46'210},
    {"海盐汽水", "住在海边，每天替你看一眼海。", 2, 3, 9'320},
    {"夜航船", "城市睡着以后，才是我的片场。", 1, 3, 21'800},
    {"一颗松果", "森林观察员，兼职收集雪花。", 2, 2, 3'764},
    {"慢慢先生", "不赶时间，只赶日落。", 1, 2, 1'208},
    {"桃枝", "花开的时候，记得抬头。", 2, 1, 652},
    {"云朵邮差", "", 1, 0, 87},
};

// The values must match the order of `tags` below, because addTags() numbers that table from 1. A
// tag inserted in only one of the two would shift the meaning of those after it.
enum SampleTag : qint64 {
    Hills = 1,
    Stars,
    Sea,
    Light,
    City,
    Forest,
    Festival,
    Flowers,
    Travel,
    Calm,
    Dusk,
    Night,
    Sleep,
    Wallpaper
};

constexpr std::pair<const char *, const char *> tags[] = {
    {"山野", "层层叠叠的远山和薄雾"}, {"星空", "极光、银河与流星"},   {"大海", "听一会儿海浪的声音"},
    {"光影", "失焦的世界也很好看"},   {"城市", "万家灯火，各有故事"}, {"森林", "落雪和萤火都住在这里"},
    {"灯会", "把愿望交给夜空"},       {"花事", "四季的花，按时赴约"}, {"旅行", "去有风的地方"},
    {"治愈", "给心情放个小假"},       {"日落", "每天一次的温柔"},     {"夜色", "天黑以后的风景"},
    {"助眠", "看着看着就困了"},       {"壁纸", "每一帧都想存下来"},
};

// A mark that shares the price field. addVideos() splits the two: -1 gives `membersOnly` and a
// price of 0, while 20 gives a price of 20 and no membership.
constexpr int members = -1;

struct SampleVideo {
    const char *title;
    // Zero-based index into `authors`, and so into the accounts of a world that was empty before.
    size_t author;
    SampleTag mood;
    int price = 0; ///< In coins, or `members`.
};

// One for each clip, in their order; the first tag of a video is that of its scene.
constexpr SampleVideo videos[Clip::count] = {
    {"翻过第七座山，刚好赶上日落", 0, Dusk},
    {"零下二十度，等到了会跳舞的极光", 1, Night},
    {"海浪把夕阳揉成了碎金", 2, Dusk},
    {"摘下眼镜，整条街都在发光", 3, Wallpaper},
    {"江对岸的灯，一盏一盏亮起来", 3, Night, members},
    {"雪落下来的时候，森林很安静", 4, Sleep},
    {"一千盏灯，一千个愿望", 5, Night, 20},
    {"风一吹，就下了一场樱花雨", 6, Calm},
    {"清晨五点，和热气球一起升空", 0, Travel},
    {"山里的早晨是薄荷味的", 0, Calm},
    {"今晚的天空是紫色的", 1, Wallpaper, members},
    {"把这片蓝送给正在加班的你", 2, Calm},
    {"蓝色的梦，慢慢失焦", 7, Sleep},
    {"下班路上，晚霞正好", 3, Dusk, 10},
    {"夏夜的森林里，萤火虫在开会", 0, Night},
    {"湖面上的灯，像倒过来的星空", 0, Wallpaper},
    {"月亮和梅花都没有睡", 6, Night, members},
    {"飞到云上面去看看", 7, Calm},
    {"远山被晚霞染成了葡萄色", 0, Wallpaper},
    {"冰蓝色的极光，一生总要看一次。为了这二十秒，我们在湖边守了整整三个晚上，手冻僵了，热水也喝完了，可抬头"
     "的那一刻觉得一切都值得",
     1, Travel, 50},
    {"月光下的海，适合说晚安", 2, Sleep},
    {"粉色气泡，装着今天的好心情", 6, Calm},
    {"凌晨两点的城市还醒着", 3, Wallpaper},
    {"初雪和朝霞一起来了", 4, Calm, members},
    {"天还没黑透，灯已经飞远了", 0, Dusk},
    {"秋天是从一树金黄开始的", 0, Wallpaper},
    {"追着落日飞了一路", 5, Dusk, 30},
    {"月出东山，万籁俱寂", 0, Sleep},
    {"极光的尽头是玫瑰色", 0, Night},
    {"草莓味的海边黄昏", 0, Travel, members},
    {"阳光穿过树叶的样子", 4, Calm},
    {"天亮之前，和城市说早安", 0, Travel},
    {"金色的林子里飘着光", 0, Dusk},
    {"许个愿吧，万一实现了呢", 5, Calm, 200},
    {"春日限定：一树梨花白", 0, Travel},
    {"今晚的航线，终点是月亮", 0, Night},
};

constexpr const char *remarks[] = {
    "太治愈了，已经循环了好几遍",
    "每一帧都可以当壁纸",
    "这是在哪里呀？好想去看看",
    "配乐好温柔，戴上耳机更好听",
    "看完心情一下子就好了，谢谢分享",
    "睡前刷到这个，今晚一定能做个好梦",
    "这个配色绝了",
    "想起小时候在外婆家过暑假，傍晚搬个小板凳坐在门口，一看就是一个多小时。好久没有这样发过呆了。",
    "已收藏，等放假就出发",
    "期待下一条！",
    "忙了一天，终于可以慢下来了",
};

void addAuthors(World &world)
{
    for (const SampleAuthor &sample : authors) {
        // Numbers go on from the accounts already there, so only an empty world gives DEMO01 to
        // the first author.
        const int number = int(world.accounts.size()) + 1;
        Account &author = world.accounts.emplace_back();
        author.id = number;
        author.code = QString("DEMO%1").arg(number, 2, 10, QChar('0'));
        author.nick = sample.nick;
        author.intro = sample.intro;
        author.avatar = world.urls.avatar(number);
        author.gender = sample.gender;
        author.creatorLevel = sample.level;
        author.otherFans = sample.fans;
        // Earlier authors with odd numbers follow the new one: number 4 is followed by 1 and 3,
        // number 1 by nobody. With 21,800 other fans, number 4 then has 21,802.
        for (int other = 1; other < number; other += 2)
            world.accounts[size_t(other - 1)].follows.append(author.code);
    }
}

void addTags(World &world)
{
    // The clip whose cover stands for the tag, by position. It needs an entry for each row of
    // `tags`, as the loop below indexes it without a check.
    constexpr int covers[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 18, 22, 20, 10};
    for (const auto &[title, intro] : tags) {
        const size_t index = world.tags.size();
        world.tags.push_back({qint64(index) + 1, title, intro, world.urls.cover(covers[index])});
    }
}

void addVideos(World &world)
{
    for (int i = 0; i < Clip::count; ++i) {
        const SampleVideo &sample = videos[i];
        Video &video = world.addVideo(sample.title, world.accounts[sample.author].code, i);
        // Replaces the id that addVideo() drew, so sample videos keep fixed ids from 1001 on.
        // Drawn ids start above 100,000 and can't meet them.
        video.id = 1001 + i;
        video.tags = {Hills + i % Clip::sceneCount};
        // The mood may be the scene's own tag, which must not be listed twice.
        if (!video.tags.contains(sample.mood))
            video.tags.append(sample.mood);
        video.membersOnly = sample.price == members;
        video.coins = std::max(0, sample.price);
        // Scatters the likes without a random source. Clip 0 gets 86 + 2300 = 2386; clip 1 falls
        // in the wider range and gets 86 + 10219 = 10305.
        video.likes = 86 + (i * 7919 + 2300) % (i % 4 == 1 ? 48'000 : 9'000);
        video.views = video.likes * (11 + i % 7);
        // A later index means an older video, which keeps the list newest first although videos
        // are appended.
        video.published = minutesAgo(600 + 410 * i);
        // Between 0 and 18 comments: clip 0 gets 15, clip 1 gets 3 and clip 6 none. Their times go
        // back by 29 minutes a step, so the newest comes first.
        for (size_t n = 0; n < size_t((15 + i * 7) % 19); ++n) {
            video.comments.append(
                {world.nextId(), world.accounts[(sample.author + 1 + n) % std::size(authors)].code,
                 remarks[(size_t(i) * 3 + n) % std::size(remarks)], minutesAgo(4 + 29 * qint64(n))});
        }
    }
}

} // namespace

void addSamples(World &world)
{
    addAuthors(world);
    addTags(world);
    addVideos(world);

    // This is the template that accounts of new devices are copied from; accounts made before this
    // point would lack these values. Avatar 0 is free because the authors start at 1.
    world.newcomer.avatar = world.urls.avatar(0);
    world.newcomer.channel = "demo";
    world.newcomer.identityCard = "fenniq-demo-card:";
    world.newcomer.changeCoins(100, "新人礼（示例）");
    world.newcomer.changeCommission(1288'50, "推广佣金（示例）");
    world.newcomer.otherInvitees = 23;
}

} // namespace fenniq::demo
