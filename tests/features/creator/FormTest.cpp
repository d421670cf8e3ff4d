/*
 * Tests the way from choosing a video to handing it over: the selection page, the daily limit, the
 * upload form with its checks, and the agreement page. The form fixture adds shortcuts that open
 * the form with chosen settings and submit it directly, so a test can read the first objection
 * without typing. Its layout tests measure the same pages in the drawn window. Settings and quota
 * are answers of the demo service, so each has to be queued before the page that asks for it
 * opens.
 */
#include "Creating.h"

#include "features/creator/form/QVX_UpSelDetailController.h"
#include "support/journey/Look.h"

#include <QJsonDocument>

namespace fenniq::test {
namespace {

using demo::Fault;

using Selection = Creating;

TEST_F(Selection, KeepsEachVideoOnceAndRemovesItsCopiesOnLeaving)
{
    app.navigator().push(route::UploadSelection{});
    // Cuts the clip right after the "mdat" tag: the container begins like a real one but holds no
    // media data. With plain text and an empty file, that makes three ways of not being a video.
    const QByteArray headerOnly = clip().first(clip().indexOf("mdat") + 4);
    for (const QByteArray &noVideo : {QByteArray("notes"), QByteArray(), headerOnly}) {
        // Cleared in each round, or the toast of an earlier file would satisfy the check for the
        // next.
        app.toasts.clear();
        import(own("odd.mp4", noVideo));
        EXPECT_TRUE(app.toasted("无法读取该视频，请选择其他文件", ToastKind::Error)) << noVideo.size();
    }
    import(own("a/clip.mp4", clip()));
    import(own("b/clip.mp4", clip(0, 3)));
    import(own("again.mp4", clip()));
    // The third file has a new name but the bytes of the first. Content decides what is a
    // duplicate, which is why the two different videos named clip.mp4 are both kept.
    EXPECT_TRUE(app.toasted("文件已导入，勿重复"));

    const QList<videoInfo> videos = app.top<QVX_UpSelectController>()->videos()->items();
    ASSERT_EQ(videos.size(), 2);
    // Both came in as clip.mp4, so this also proves that the second copy didn't overwrite the
    // first.
    EXPECT_TRUE(readFile(videos[0].pathStr) == clip() && readFile(videos[1].pathStr) == clip(0, 3));
    // The clip is shorter than the part that the short hash covers, so both hashes run over the
    // same bytes.
    EXPECT_EQ(videos[0].md510M, videos[0].allHash);
    EXPECT_TRUE(videos[0].longText == "00:20" || videos[0].longText == "00:21");
    EXPECT_FALSE(videos[0].image.isNull());

    app.tap("上传");
    EXPECT_TRUE(app.toasted("请选择上传的视频"));
    app.tap("back");
    // The folder itself has to go, not just the files in it.
    ASSERT_SOON(!QFile::exists(documents("videoFiles")));
}

TEST_F(Selection, TheDailyLimitKeepsTheFormShut)
{
    const QString path = own("a.mp4", clip());
    // A count only counts as one when it is a whole number; a refusal only when it is a Boolean.
    const struct {
        QJsonObject quota;
        QString warning; ///< Empty when the form opens.
    } cases[] = {
        {{{"is_can_upload", false}, {"today_video", 1}, {"day_max_video", 5}}, "今日达到上传限制"},
        {{{"today_video", 5}, {"day_max_video", 5}}, "今日达到上传限制数量"},
        {{{"today_video", 6}, {"day_max_video", 5}}, "今日达到上传限制数量"},
        {{{"is_can_upload", 0}, {"today_video", 4}, {"day_max_video", 5}}, ""},
        {{{"today_video", "5"}, {"day_max_video", "5"}}, ""},
        {{{"today_video", 5.5}, {"day_max_video", 5}}, ""},
        {{{"today_video", 5}}, ""},
    };
    // Traced through the cases: 5 of 5 and 6 of 5 reach the limit and 4 of 5 doesn't. The text
    // "5", the fraction 5.5 and a missing maximum are no usable counts, so the form opens. A
    // refusal by flag has its own warning, even at 1 of 5.
    for (const auto &[quota, warning] : cases) {
        service.faults().once("/app/api/creator/today/video", Fault::data(quota));
        app.toasts.clear();
        openForm(path);
        if (warning.isEmpty()) {
            EXPECT_TRUE(app.top<QVX_UpSelDetailController>()) << QJsonDocument(quota).toJson().constData();
            app.tap("back");
            app.settle();
        } else {
            EXPECT_TRUE(app.toasted(warning, ToastKind::Warning))
                << QJsonDocument(quota).toJson().constData();
            EXPECT_FALSE(app.top<QVX_UpSelDetailController>());
        }
        // Leaves the selection page too, which removes its copy. Otherwise the next round would
        // import the same video a second time and be told that it is a duplicate.
        app.tap("back");
        app.settle();
    }
    // Four of the seven cases open the form, and each opening asks for the settings once; the
    // refused ones never get that far.
    EXPECT_EQ(service.count(kSettings), 4);
}

class Form : public Creating {
protected:
    // The form asks for its settings as it opens, so the answer is queued first.
    void openWith(const QJsonObject &settings)
    {
        service.faults().once(kSettings, Fault::data(settings));
        openForm(own("a.mp4", clip()));
    }

    // Valid only while the form is the top page; there is no check for null.
    QVX_UpSelDetailController &form() { return *app.top<QVX_UpSelDetailController>(); }

    // Sets the entries on the form's head view, submits, and returns the text of the first toast.
    // The toasts are cleared before, so the answer belongs to this submit; it is empty when
    // nothing was objected. As only the first one counts, a row of calls shows the order of the
    // checks.
    QString objectionTo(const QString &title, const QString &price)
    {
        form().headView()->title = title;
        form().headView()->price = price;
        app.toasts.clear();
        form().submitUpload();
        return app.toasts.value(0).second;
    }
};

using DrawnUploadForm = Form;

/// The teal button of 98 by 32 in a creator page's bottom panel, with its top left corner at `place`.
std::vector<look::Clause> panelButton(const QString &name, QPointF place)
{
    // Its fill is read between the round end and the title.
    return {look::frameOf(name, QRectF(place, QSizeF(98, 32))),
            look::fills(name.toStdString() + " is rgb(53, 188, 203)",
                        QRectF(place + QPointF(17, 6), QSizeF(10, 20)), QColor(53, 188, 203)),
            look::corners(name, 16)};
}

TEST_F(DrawnUploadForm, ItsFootIs90PointsWithTheTickItsTextsAndTheUploadSweep)
{
    openWith({});
    ASSERT_SOON(app.shows("formUpload"));
    const qreal top = app.window().height() - 90;
    const QColor panel(51, 55, 93);
    // The tick is read one point inside its 11-point square, which leaves 9 by 9 clear of the
    // edges. In a window of 390 the button starts at 195 - 160 = 35 and ends 80 below the foot's
    // top, with 10 to spare.
    EXPECT_TRUE(look::holds(
        app, {look::fills("the foot is rgb(51, 55, 93)", QRectF(4, top + 2, 60, 30), panel),
              look::fills("the tick is an 11-point square of rgb(81, 95, 236)",
                          QRectF(390.0 / 2 - 84, top + 16, 9, 9), QColor(81, 95, 236)),
              look::text("formAgreeing", Qt::white, 12), look::text("《上传须知》", QColor(254, 44, 85), 12),
              look::frameOf("formUpload", QRectF(390.0 / 2 - 160, top + 40, 320, 40)),
              look::corners("formUpload", 20), look::text("上传", Qt::white, 16)}));
}

TEST_F(DrawnUploadForm, TheSelectionPadHoldsTheCreatorTheCountsAndTheButtonWhereItsLayoutPutsThem)
{
    import(own("a.mp4", clip()));
    app.tap("importedVideo");
    ASSERT_SOON(app.shows("文件大小1M") && app.shows("今日上传视频0/2"));
    app.screenshot("selection");
    const qreal width = app.window().width();
    const qreal pad = app.window().height() - 70;
    const QColor panel(51, 55, 93);
    // The nick and the level stand 5 to the right of the level icon, which is 15 in, and has no width for
    // a user below the first level.
    const QRectF nick = look::frameInWindow(app.item("upNick"));
    // Three squares share the width less four gaps of 8: (390 - 32) / 3 is about 119.3. Widths
    // that depend on the text are taken from the items themselves, so for those only the place and
    // the height are tested.
    EXPECT_TRUE(look::holds(
        app, {look::frameOf("upPad", QRectF(0, pad, width, 70)), look::fillOf("upPad", panel),
              look::placeOf("importVideo", QRectF(width - 44, 20 + 3, 30, 30)),
              // The grid's squares, 20 below the bar and 8 in.
              look::placeOf("importedVideo", QRectF(8, 64 + 20, (width - 32) / 3, (width - 32) / 3)),
              look::placeOf("upNick", QRectF(15 + 5, pad + 15, nick.width(), 20)),
              look::text("upNick", Qt::white, 14),
              look::placeOf("upLevel",
                            QRectF(15 + 5, pad + 35, look::frameInWindow(app.item("upLevel")).width(), 18)),
              look::text("upLevel", look::over(Qt::white, 0.8, panel), 12),
              look::text("今日上传视频0/2", look::over(Qt::white, 0.6, panel), 12),
              look::placeOf("今日上传视频0/2",
                            QRectF(nick.right() + 10, pad + 17,
                                   look::frameInWindow(app.item("今日上传视频0/2")).width(), 17)),
              look::text("上传", Qt::white, 14)}));
    // 19 down centres a button of 32 in the pad of 70, and its right end stays 20 from the
    // window's edge: 390 - 20 - 98 = 272.
    EXPECT_TRUE(look::holds(app, panelButton("upBtn", QPointF(width - 20 - 98, pad + 19))));
}

TEST_F(DrawnUploadForm, TheSourceIsAskedInAnAlertInTheMiddleThatMustBeAnswered)
{
    app.navigator().present(route::UploadSelection{});
    app.tap("importVideo");
    ASSERT_SOON(app.shows("dialogCard") && app.shows("选择视频来源") && app.shows("相册"));
    app.screenshot("video-source");
    const QRectF card = look::frameInWindow(app.item("dialogCard"));
    const QRectF files = look::frameInWindow(app.item("手机/iCloud文件"));
    const QRectF album = look::frameInWindow(app.item("相册"));
    const QSizeF window = app.window().size();
    // The card's height is its own, so the check covers its width of 310 and its standing in the
    // middle both ways.
    EXPECT_TRUE(look::holds(
        app, {look::placeOf("dialogCard", QRectF((window.width() - 310) / 2,
                                                 (window.height() - card.height()) / 2, 310, card.height())),
              look::text("选择视频来源", Qt::white, 18, true), look::text("手机/iCloud文件", Qt::white, 15),
              look::text("相册", Qt::white, 15, true)}));
    EXPECT_NEAR(files.center().y(), album.center().y(), 1) << "the two answers stand in one row";
    EXPECT_LT(files.right(), album.left()) << "the files first";
    EXPECT_FALSE(app.shows("close")) << "and there is no way out but an answer";
}

TEST_F(DrawnUploadForm, TheAgreementEndsInA50PointBarWithItsButton9Down)
{
    openForm(own("a.mp4", clip()));
    ASSERT_SOON(app.shows("山野"));
    app.tap("《上传须知》");
    // The title can show before the page has loaded, so the progress bar must be gone too before
    // anything is measured.
    ASSERT_SOON(app.shows("上传须知") && !app.shows("webProgress"));
    const qreal foot = app.window().height() - 50;
    EXPECT_TRUE(look::holds(
        app, {look::frameOf("agreementFoot", QRectF(0, foot, app.window().width(), 50)),
              look::fills("the bar is rgb(51, 55, 93)", QRectF(4, foot + 4, 60, 40), QColor(51, 55, 93)),
              look::blank("no line tops the bar", QRectF(0, foot, app.window().width(), 8)),
              look::text("同意", Qt::white, 14)}));
    // Half of 98 is 49, which centres the button across; 9 down leaves 9 below it as well, since 9
    // + 32 + 9 = 50.
    EXPECT_TRUE(look::holds(app, panelButton("agree", QPointF(app.window().width() / 2.0 - 49, foot + 9))));
}

TEST_F(DrawnUploadForm, ItsFieldsSayWhatTheyWantInWhiteAtHalf)
{
    openForm(own("a.mp4", clip()));
    ASSERT_SOON(app.shows("山野"));
    const QString title = "为您的视频写个吸引人的标题吧（4-24个字）";
    // Over the field's own ground, read at its left edge.
    const QRectF field = look::frameInWindow(app.item("titleField"));
    const QImage shown = app.grab();
    // The grabbed image counts in device pixels, the field's frame in points, hence the factor.
    // The colour is needed because half-white text looks different on each ground.
    const QColor ground = shown.pixelColor(
        (QPointF(field.left() + 3, field.center().y()) * shown.devicePixelRatio()).toPoint());
    EXPECT_TRUE(look::holds(app, {look::text(title, look::over(Qt::white, 0.5, ground), 13)}));
}

TEST_F(DrawnUploadForm, TheTagsStart15InAndFollowEachOther10Apart)
{
    openForm(own("a.mp4", clip()));
    ASSERT_SOON(app.shows("山野"));
    // Chooses the first tag only, so that one drawing shows both states.
    app.tap("formTag0");
    app.screenshot("form-tags");
    const QRectF first = look::frameInWindow(app.item("formTag0"));
    const QRectF second = look::frameInWindow(app.item("formTag1"));
    EXPECT_NEAR(first.left(), 15, 0.5);
    EXPECT_NEAR(second.left(), first.right() + 10, 0.5);
    // Left of its icon, which stands 12 in.
    const auto ground = [](const QRectF &tag) { return QRectF(tag.left() + 3, tag.top() + 4, 7, 20); };
    EXPECT_TRUE(look::holds(
        app, {look::frameOf("formTag0", QRectF(first.topLeft(), QSizeF(first.width(), 28))),
              look::corners("formTag0", 4),
              look::fills("a chosen tag is rgb(81, 95, 236)", ground(first), QColor(81, 95, 236)),
              look::fills("another is white at 10 %", ground(second), look::whiteOverBackground(0.1)),
              look::text(app.item("formTag1")->property("text").toString(), Qt::white, 12)}));
}

TEST_F(Form, ChecksItsEntriesInOrder)
{
    QJsonArray tags;
    // Six tags, one more than may be chosen.
    for (int id = 1; id <= 6; ++id)
        tags.append(QJsonObject{{"id", id}, {"title", QString("标签%1").arg(id)}});
    service.faults().once(kSettings, Fault::refuse(500, "维护中"));
    openForm(own("a.mp4", clip()));
    ASSERT_SOON(app.toasted("维护中"));
    // Without settings the clip of about 1M is turned away for its size, and that objection comes
    // before those to the empty title and the price.
    EXPECT_EQ(objectionTo("", "99"), "请选择大于10M小于500M的视频");
    app.tap("back");
    app.settle();

    openWith({{"file_max_size_mb", 500}, {"max_coin", 20}, {"need_upload_free_num", 2}, {"tags", tags}});
    ASSERT_SOON(app.shows("请输入金额（还需2部免费视频解锁)") && app.shows("最多选择5个标签"));
    app.screenshot("form-locked");
    // One visible character made of five code points, or eight UTF-16 units. Three of them are 24
    // units and still too short a title; 24 of them are 192 units and still fit. The length
    // therefore has to be counted in visible characters.
    const QString family = "👨‍👩‍👧";
    // Each row clears one more hurdle. 21 and -1 fail on the price before the empty title is
    // looked at; 20 passes, so the maximum itself is allowed. With a title that fits, the
    // agreement is the next thing missing, even with "x" as the price.
    for (const auto &[title, price, warning] :
         {std::tuple<QString, QString, QString>{"", "21", "请输入小于20的价格"},
          {"", "-1", "请输入小于20的价格"},
          {family.repeated(3), "20", "标题请填写长度4-24位之间"},
          {QString(25, u'字'), "", "标题请填写长度4-24位之间"},
          {family.repeated(24), "x", "请选择已阅读协议"}})
        EXPECT_EQ(objectionTo(title, price), warning);
    app.tap("我已阅读并同意");
    EXPECT_EQ(objectionTo("四个汉字", "1"), "必须选择一个标签");

    // The rows stand for ids one higher. 2, 0, 1, 3, 4 choose 3, 1, 2, 4, 5; row 5 would be a
    // sixth and is refused; row 0 again takes id 1 back out. What is left keeps the order of
    // choosing: 3,2,4,5.
    for (const int row : {2, 0, 1, 3, 4, 5, 0})
        form().headView()->selAction(row);
    EXPECT_TRUE(app.toasted("选取数量超过限制,最多5个"));
    EXPECT_EQ(form().headView()->selArr().join(','), "3,2,4,5");
    // With everything else in order, the price of 1 is what remains, as two free videos are still
    // owed. Nothing was registered on the way here.
    EXPECT_EQ(objectionTo("四个汉字", "1"), "请继续上传2部免费视频");
    EXPECT_EQ(service.count(kCreate), 0);
}

TEST_F(Form, HandsOverOnlyAFileThatTheServerLacks)
{
    openForm(own("a.mp4", clip()));
    fillForm();
    // The registration is refused, so the form stays and can be submitted again.
    service.faults().once(kCreate, Fault::refuse(400, "标题不合适"));
    app.tap("上传");
    ASSERT_SOON(app.toasted("标题不合适", ToastKind::Error));

    // This time the registration passes and the file check fails with an empty object. That must
    // not be taken for the news that the file is already there.
    service.faults().once(kUploads, Fault::reply({.status = 500, .body = "{}"}));
    form().submitUpload();
    form().submitUpload();
    ASSERT_SOON(service.count(kUploads) == 1 && !app.showsHud());
    // One refused registration and one from the two quick submits make 2; a third would mean that
    // the second submit got through.
    EXPECT_EQ(service.count(kCreate), 2) << "a double tap registers once";
    EXPECT_FALSE(app.toasted("文件已存在，请勿重复上传"));

    service.faults().once(kUploads, Fault::body(R"({"ifExist":"0"})"));
    app.tap("上传");
    ASSERT_SOON(app.toasted("文件已存在，请勿重复上传"));
    // A file that the server already has leaves no upload task behind.
    EXPECT_FALSE(app.context().shared<QVX_ManagerHolder>().taskManger());
}

TEST_F(Form, OnlyAgreeingOnTheAgreementPageTicksTheBox)
{
    openForm(own("a.mp4", clip()));
    ASSERT_SOON(app.shows("山野"));
    app.tap("《上传须知》");
    ASSERT_SOON(app.shows("上传须知") && !app.shows("webProgress"));
    app.screenshot("agreement");
    // Going back after reading is no consent, so the box stays empty until the page's own button
    // is used.
    app.tap("back");
    EXPECT_FALSE(form().property("agreed").toBool());
    app.tap("《上传须知》");
    app.tap("同意");
    EXPECT_TRUE(form().property("agreed").toBool());
}

} // namespace
} // namespace fenniq::test
