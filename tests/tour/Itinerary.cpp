/*
 * Describes the walk through the app as trees of stops, where a stop gives the way in, the page it
 * leads to and the stops that go on from there. `itinerary` joins the areas into one list, whose
 * entries `HostileTour` walks as separate tests. A way is either the name of a control to tap or a
 * function that does more, such as preparing the sample world first. `furnish` gives the signed-in
 * account and the camera the contents that the pages are to show.
 */
#include "Itinerary.h"

#include "demo-service/SampleAlbum.h"
#include "demo-service/endpoints/Withdrawals.h"
#include "features/payments/records/QVX_CoinUseRecsController.h"
#include "support/journey/OverVideo.h"
#include "ui/alerts/QVX_AlertManagerController.h"

#include <QDir>
#include <QTemporaryDir>

namespace fenniq::test {
namespace {

/// Taps one control after the other.
Way taps(const QStringList &controls)
{
    // The controls are captured by value because the way is kept in the itinerary long after this
    // call. A tap waits for its control, so the list may name controls that appear only after the
    // one before is tapped.
    return [controls](Client &app) {
        for (const QString &control : controls)
            app.tap(control);
    };
}

/// A stop on the account tab, which is where most of the app is reached from.
Stop viaAccount(const QString &name, std::vector<Stop> further)
{
    // `name` must differ from that of any other branch: `HostileTour` names its tests after the
    // branches, turning "account-tags" into "account_tags", and GoogleTest accepts no name twice
    // in a suite.
    return {name, "我的", "Account/AccountPage", std::move(further)};
}

/// Turns a feed by `turns` videos, up for a negative number, and requires each to show its own texts on the
/// window: three cells take turns, so from the fourth video on, each shows a cell filled anew.
void turnFeed(Client &app, int turns)
{
    // The sign gives only the direction, so -2 makes two turns back.
    for (int turn = 0; turn < std::abs(turns); ++turn) {
        // Read before the drag, as a changed title is the sign that the feed has turned. Videos
        // next to each other therefore need different titles.
        const QString before = app.textOf("introLable");
        app.settle();
        // Moving on means dragging upwards, from 380 to 180; going back drags down to 580.
        app.dragFrom({150, 380}, {0, turns > 0 ? -200 : 200});
        ASSERT_SOON(app.textOf("introLable") != before);
        const QString title = app.textOf("introLable");
        // The title on the window tells which video came up, and its id then lets the author,
        // counts and price be checked too. A title used twice would find the first video that
        // bears it.
        const auto shown = std::ranges::find(app.service().world()->videos, title, &demo::Video::title);
        ASSERT_NE(shown, app.service().world()->videos.end()) << title.toStdString();
        ASSERT_TRUE(showsOverVideo(app, shown->id));
    }
}

void pullToRefresh(Client &app)
{
    // The tap makes sure that the home tab is the one shown; the drag then pulls its content down
    // by 350 points.
    app.tap("首页");
    app.dragFrom({195, 200}, {0, 350});
}

void openLandscapeVideo(Client &app)
{
    // The index counts from 0, so this is the third tile.
    app.tap("videoTile", 2);
}

void turnFourTimes(Client &app)
{
    // From the first video, four turns check the second to the fifth. The last two of these are
    // shown in cells that have held another video before.
    turnFeed(app, 4);
}

/// Back to the same video, which is wider than high.
void turnTwiceAndBack(Client &app)
{
    turnFeed(app, 2);
    turnFeed(app, -2);
}

void tapDiagnosticsSixTimes(Client &app)
{
    QQuickItem *area = app.item("diagnostics");
    // The place is worked out once and tapped directly. Tapping by name would wait before each tap
    // until the item had been at rest for over 40 ms, which would spread the six taps out.
    const QPoint centre = area->mapToScene(area->boundingRect().center()).toPoint();
    for (int tap = 0; tap < 6; ++tap)
        app.tapAt(centre);
}

void checkForNewerVersion(Client &app)
{
    // The offer has to stand before the tap, which sets off the check for it.
    app.service().world()->offerUpdate();
    app.tap("版本更新");
}

void chooseFromAlbum(Client &app)
{
    // The files are written first, so that they are there when the album opens.
    demo::makeSampleAlbum(app.services().platform.folders.pictures);
    app.tap("从相册选择");
}

void showSystemNotices(Client &app)
{
    QVX_AlertManagerController::showSystemMessages(
        app.context(), {{.message = "本周新增了山川与海岸两个栏目，欢迎观看。"}, {.message = "周末愉快。"}});
}

// clang-format off
std::vector<Stop> watching()
{
    // An inner list holds the stops entered from the page of the stop around it. Controls are
    // found by object name, shown text or accessible name, so a changed label in the app or the
    // sample data breaks the way here. The followed and flavour stops name the same page as their
    // parent, because they switch its content rather than open another.
    return {
        {"home", pullToRefresh, "Feed/HomePage", {
            {"comments", "commentItem", "Feed/CommentsSheet"},
            {"author", "seriesButton", "Feed/AuthorPage"},
            {"share", "shareItem", "Ui/ShareCardPopup", {
                {"share-text", "复制链接", "Ui/ShareDialog"},
            }},
            {"system-notices", showSystemNotices, "Ui/SystemNoticesDialog"}, // Nothing leads here.
            {"home-followed", "attentionBtn", "Feed/HomePage"},
            {"home-flavours", "mylike", "Feed/HomePage"},
        }, turnFourTimes},
        viaAccount("account-videos", {
            {"pager", openLandscapeVideo, "Feed/VideoPagerPage", {
                {"landscape", "quanbtn", "Feed/LandscapePage"},
            }, turnTwiceAndBack},
            {"account-flavours", "我的口味", "Account/FlavourShelves"},
        }),
    };
}

std::vector<Stop> finding()
{
    // Search starts by tapping "tab0", so it doesn't depend on which tab was open before. The tag
    // and user results lie below the video results, as they are switched to once "山" has been
    // searched for.
    return {
        {"featured", "tab1", "Featured/LatestVideos", {
            {"recommendations", "推荐", "Featured/Recommendations"},
        }, turnFourTimes},
        {"search", taps({"tab0", "searchBtn"}), "Featured/SearchPage", {
            {"search-videos", "山", "Featured/VideoResults", {
                {"search-tags", "口味", "Featured/TagResults"},
                {"search-users", "用户", "Featured/UserResults"},
            }},
        }},
    };
}

std::vector<Stop> account()
{
    // The account tab is split over several branches, which keeps the offer made by
    // `checkForNewerVersion` apart from the other stops in the settings. The photo source sheet is
    // a stop of its own on the way to the album, while the camera's way passes through the same
    // sheet with two taps in one go.
    return {
        viaAccount("account-tags", {
            {"my-tags", "口味管理", "Account/MyTagsPage", {
                {"more-tags", "更多", "Account/MoreTagsPage", {
                    {"tag-detail", "星空", "Account/TagDetailPage"},
                }},
            }},
            {"follows", "关注", "Account/FollowsPage"},
            {"level-centre", "等级中心", "Account/LevelCentrePage"},
        }),
        viaAccount("account-profile", {
            {"profile", "编辑资料", "Account/ProfilePage", {
                {"nickname", "名字", "Account/NicknamePage"},
                {"gender", "性别", "Account/UserSheetView"},
                {"avatars", "点击更换头像", "Account/AvatarPage", {
                    {"photo-source", "ownPhoto", "Account/UserSheetView", {
                        {"album", chooseFromAlbum, "Ui/AlbumPage"},
                    }},
                    {"camera", taps({"ownPhoto", "拍照"}), "Ui/PhotoCameraPage"},
                }},
            }},
        }),
        viaAccount("account-settings", {
            {"settings", "设置", "Account/SettingsPage", {
                {"invite-code", "邀请码绑定", "Login/InviteCodePage"},
                {"diagnostics", tapDiagnosticsSixTimes, "Ui/QuestionDialog"},
            }},
            {"login", "signIn", "Login/LoginPage", {
                {"login-by-card", "身份卡登录", "Login/LoginPage"},
            }},
            {"identity-card", "领取身份卡", "Login/IdentityCardDialog", {
                {"bind-phone", "绑定手机号", "Login/BindPhonePage"},
            }},
            {"support", "在线客服", "Ui/WebPage"},
        }),
        viaAccount("account-update", {
            {"settings-update", "设置", "Account/SettingsPage", {
                {"update", checkForNewerVersion, "Ui/UpdateDialog"},
            }},
        }),
    };
}

std::vector<Stop> payments()
{
    // Pushes the page straight onto the navigator instead of tapping, so this stop needs no
    // control on the wallet page.
    const Way openCoinUses = [](Client &app) { app.navigator().push<QVX_CoinUseRecsController>(); };
    return {
        viaAccount("account-membership", {
            {"vip-centre", "vipCard", "Payments/VipCentrePage", {
                {"pay-sheet", "立即开通", "Payments/PaySheetView", {
                    {"waiting", "立即支付", "Payments/WaitingPage"},
                }},
                {"purchase-records", "充值记录", "Payments/PurchaseRecordsPage"},
            }},
            {"exchange", "VIP兑换", "Payments/ExchangePage"},
        }),
        viaAccount("account-wallet", {
            {"wallet", "walletCard", "Payments/WalletPage", {
                {"coin-sheet", "180金币", "Payments/PaySheetView"},
                {"bills", "账单", "Payments/BillsPage", {
                    {"cash-bills", "现金明细", "Payments/ChangeList"},
                }},
                {"coin-uses", openCoinUses, "Payments/CoinUsePage"}, // Nothing leads here.
            }},
        }),
        viaAccount("account-withdrawal", {
            {"withdrawal", "提现管理", "Payments/WithdrawalPage", {
                {"withdrawal-history", "提现记录", "Payments/WithdrawalHistoryPage"},
                {"withdrawal-ways", "way", "Payments/WaysPage", {
                    {"add-account", "添加账户", "Payments/AddAccountPage", {
                        {"scanner", "扫一扫", "Login/ScannerPage"},
                    }},
                    {"transfer", "转入钱包", "Payments/TransferPage", {
                        {"transfer-records", "转金币记录", "Payments/TransferRecordsPage"},
                    }},
                }},
            }},
        }),
    };
}

std::vector<Stop> promotion()
{
    // The three pages below the account tab don't build on one another. The way to the share tips
    // is the link's full wording, with its closing ">".
    return {
        viaAccount("account-promotion", {
            {"discover", "日赚万元", "Promotion/DiscoverPage", {
                {"agent", "代理数据", "Promotion/AgentPage"},
                {"share-page", "分享福利", "Promotion/SharePage", {
                    {"invite-records", "邀请记录", "Promotion/InviteRecordsDialog"},
                    {"share-tips", "高成功率分享小技巧 让你的消息不再未读 >", "Promotion/ShareTipsPage"},
                }},
            }},
            {"tasks", "任务中心", "Promotion/TaskCentrePage"},
            {"activities", "shareBar", "Promotion/ActivitiesPage"},
        }),
    };
}

std::vector<Stop> creating()
{
    const Way openCentre = [](Client &app) {
        app.tap("creatorButton");
        // `canTouch` looks once and doesn't wait, so a notice that isn't there is passed over; a
        // plain `tap` would wait for it and then throw.
        if (app.canTouch("我知道了"))
            app.tap("我知道了");
    };
    // Through the source alert, which has no way back but an answer.
    const Way importVideo = [](Client &app) {
        // The album is written first because "旅途3.mp4" is picked from it. `taps` only builds a
        // way, which the second pair of brackets runs at once.
        demo::makeSampleAlbum(app.services().platform.folders.pictures);
        taps({"importVideo", "相册", "旅途3.mp4", "importedVideo"})(app);
    };
    // The label "审核中2" ends in a number, so this way holds only while the sample world yields that
    // same number. The stop for an imported video names the page of its parent, as the import ends
    // where it began.
    return {
        {"home-creator", "首页", "Feed/HomePage", {
            {"creator-guide", "creatorButton", "Creator/CreatorCentrePage"},
            {"creator-centre", openCentre, "Creator/CreatorCentrePage", {
                {"works", "审核中2", "Creator/MyWorksPage", {
                    {"rejection", "查看原因", "Ui/NoticeDialog"},
                    {"uploading", "待上传", "Creator/UploadingList"},
                }},
                {"upload-selection", "上传", "Creator/UploadSelectionPage", {
                    {"upload-imported", importVideo, "Creator/UploadSelectionPage", {
                        {"upload-form", "上传", "Creator/UploadFormPage", {
                            {"agreement", "《上传须知》", "Creator/AgreementPage"},
                        }},
                    }},
                }},
            }},
        }},
    };
}

std::vector<Stop> messages()
{
    // Fans, likes, commenters and conversations share one page, so only the way in tells these
    // stops apart. The chat is reached through the conversation with "山间小鹿", which the sample
    // world has to contain.
    return {
        {"messages", "消息", "Messages/MessageCentrePage", {
            {"fans", "粉丝", "Messages/PeopleListPage"},
            {"likes", "赞", "Messages/PeopleListPage"},
            {"commenters", "评论", "Messages/PeopleListPage"},
            {"notices", "系统消息", "Messages/NoticesPage"},
            {"conversations", "互动消息", "Messages/PeopleListPage", {
                {"chat", "山间小鹿", "Messages/ChatPage", {
                    {"chat-picture", "chatPicture", "Messages/ChatPicturePopup"},
                    {"chat-picture-source", "添加图片", "Ui/ChoiceSheetView"},
                }},
            }},
        }},
    };
}
// clang-format on

} // namespace

const std::vector<Stop> &itinerary()
{
    // Built on the first call and kept for the whole run, so the reference stays valid. GoogleTest
    // asks for the size and names while `main` initialises it, before the application object
    // exists; building the list must therefore only store the ways and never run them.
    static const std::vector<Stop> branches = [] {
        std::vector<Stop> all;
        // The position in the joined list is the test's parameter: watching takes 0 and 1, finding
        // 2 and 3, account 4 to 7, and so on. Adding a branch shifts the numbers after it, but not
        // the test names, which come from the stops.
        for (const auto &area :
             {watching(), finding(), account(), payments(), promotion(), messages(), creating()})
            all.insert(all.end(), area.begin(), area.end());
        return all;
    }();
    return branches;
}

void furnish(Client &app)
{
    const demo::LockedWorld world = app.service().world();
    // A reference, so the assignments below change the world's own account. They replace its lists
    // rather than add to them.
    demo::Account &me = world->me();
    me.phone = "+8613800138000";
    me.vipDays = 30;
    // Some authors are left out on purpose of contrast: `showsOverVideo` expects the follow button
    // for "DEMO02" but none for "DEMO01".
    me.follows = {"DEMO01", "DEMO03", "DEMO05"};
    // These ids decide the like mark in the same check: 1001 must offer "取消点赞", while an id not
    // listed, such as 1005, must not.
    me.likes = {1001, 1002, 1003, 1004, 1006, 1008};
    me.purchases = {1007};
    // Taken by position, so the world needs at least four tags; the third stays unchosen.
    me.tags = {world->tags[0].id, world->tags[1].id, world->tags[3].id};

    const demo::PayoutAccount card{world->nextId(), demo::PayoutAccount::BankCard, "6200000000001234",
                                   "示例银行", "林小满"};
    // The record gets an id of its own from a second `nextId`, but carries a copy of the same
    // card, so its card matches the one in the account's list.
    world->state<demo::Payouts>().books[me.code] = {{card}, {{world->nextId(), card, 12050}}, {{300}}};

    // The camera looks at a landscape rather than at a grey wall.
    const QTemporaryDir album;
    // The folder is deleted when this function returns. That does no harm to the camera, as QImage
    // reads the file into memory right here.
    demo::makeSampleAlbum(album.filePath("album"));
    // Sorting by name makes the choice the same on each run. Should no picture be found, the image
    // stays null and the camera shows its grey wall.
    const QDir pictures(album.filePath("album"), "*.jpg *.png", QDir::Name, QDir::Files);
    app.camera.picture = QImage(pictures.absoluteFilePath(pictures.entryList().value(0)));
}

} // namespace fenniq::test
