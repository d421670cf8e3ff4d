#include "features/messages/chat/HMW_BuyChatController.h"

#include "features/messages/chat/ChatPictureViewer.h"
#include "service/PictureUpload.h"
#include "service/api/MsgPageApi.h"
#include "ui/album/AlbumPicker.h"
#include "ui/alerts/ChoiceSheet.h"
#include "ui/alerts/QVX_KMAlert.h"
#include "ui/camera/PhotoCamera.h"

#include <QDateTime>
#include <QTimer>

namespace fenniq {

HMW_BuyChatController::HMW_BuyChatController(Context &context, route::Chat peer)
    : QVX_BaseViewController(context, "Messages/ChatPage")
    , m_peer(std::move(peer))
    , m_rows(context.services, m_peer.tagetId, m_peer.avatar)
    , m_socket(context.services, *this)
{
    connect(this, &QVX_BaseViewController::closed, this, [this] {
        m_socket.closeChatSocket();
        m_viewerPicture.reset(); // A picture tapped just before leaving opens no viewer over the page below.
    });
}

void HMW_BuyChatController::viewDidLoad()
{
    m_connectingHud = context().hud.hold(this, PJProgressHUD::Spinner);
    m_socket.start();
    request(MsgPageApi::HisMsgs(m_peer.tagetId, "user"),
            [this](const Answer &answer) { handleHistoryReply(answer); });
}

void HMW_BuyChatController::handleHistoryReply(const Answer &answer)
{
    if (!answer.accepted())
        return showToast(ToastKind::Error, answer.refusalText());
    m_rows.takeHistory(answer.data.toArray());
    emit lastRowWanted();
}

void HMW_BuyChatController::receive(const QString &text)
{
    const IncomingFrame incoming = decodeChatFrame(text, services().settings.chatKey);
    if (std::holds_alternative<RefusalFrame>(incoming))
        m_socket.reconnect();
    else if (const auto *frame = std::get_if<ChatFrame>(&incoming); frame && m_rows.takeFrame(*frame))
        emit lastRowWanted();
}

void HMW_BuyChatController::sendText()
{
    if (!checkConnection())
        return;
    if (m_draft.isEmpty())
        return showToast(ToastKind::Warning, "请输入内容");
    if (!checkBalance())
        return;

    ChatFrame frame = newFrame();
    frame.content = {ChatContent::Text, std::exchange(m_draft, {})};
    emit draftChanged();
    m_rows.append(HMW_MsgPayload::fromFrame(frame, false));
    send(frame);
}

void HMW_BuyChatController::selectPic()
{
    const auto fromAlbum = [this] {
        presentAlbumPicker(*this, {}, [this](const auto &items) { uploadChatImage(items.first().image); });
    };
    const auto fromCamera = [this] {
        presentCamera(*this, [this](const QImage &photo) { uploadChatImage(photo); });
    };
    navigator().popup<ChoiceSheet>(QList<Choice>{{"相册", fromAlbum}, {"相机", fromCamera}}, "选择图片");
}

void HMW_BuyChatController::uploadChatImage(const QImage &image)
{
    // Unlike a text, a picture goes without a look at the balance: the server refuses it if need be.
    if (!checkConnection())
        return;

    ChatFrame frame = newFrame();
    HMW_MsgPayload row = HMW_MsgPayload::fromFrame(frame, false);
    row.text = m_draft;
    row.imgData = image;
    m_rows.append(row);
    emit lastRowWanted();

    uploadPicture(services(), image, PicturePurpose::Chat, this, [this, frame](const auto &result) mutable {
        // A picture that was taken without an address stays pending, as one whose echo never comes.
        if (!result.link_url)
            return result.isUnnamed ? void() : showToast(ToastKind::Error, result.message);
        frame.content = {ChatContent::Image, *result.link_url};
        if (checkConnection())
            send(frame);
    });
}

void HMW_BuyChatController::actiontap(int row, const QRectF &frame, const QSizeF &pixels)
{
    const HMW_MsgPayload *tapped = m_rows.at(row);
    if (!tapped)
        return;
    // The viewer shows the picture from its first frame, so it opens once the picture is ready at the
    // viewer's size. The bubble has already loaded it, and decoding it again takes a few milliseconds, many
    // more on a busy machine; only a picture that has still to come over the network (the bubble's failed)
    // holds the tap up this long, and then fades in once the viewer is open.
    constexpr auto kLongestWait = std::chrono::milliseconds(400);
    const int opening = ++m_viewerOpenings;
    const bool withHeader = m_rows.mayCarryHeader(*tapped);
    const auto open = [this, opening, row = *tapped, withHeader, frame] {
        if (opening != m_viewerOpenings || !m_viewerPicture)
            return;
        m_viewerPicture.reset();
        navigator().popup<ChatPictureViewer>(row, withHeader, frame);
    };
    const PictureShape shape{pixels.toSize(), Qt::KeepAspectRatio};
    m_viewerPicture = services().pictures.load(ChatPictureViewer::sourceOf(*tapped, withHeader), shape,
                                               [open](const DecodedPicture &) { open(); });
    QTimer::singleShot(kLongestWait, this, open);
}

bool HMW_BuyChatController::checkConnection()
{
    if (m_socket.checkConnection())
        return true;
    showToast(ToastKind::Warning, "聊天已断线，正在重连");
    return false;
}

bool HMW_BuyChatController::checkBalance()
{
    if (services().session.checkCoins(price()))
        return true;
    QVX_KMAlert::show(this, {.title = "金币不足",
                             .summary = QString("你的金币余额不足，每次需要%1金币，请购买金币").arg(price()),
                             .leftTitle = "放弃",
                             .rightTitle = "购买金币",
                             .rightHandler = [this] { navigator().push(route::Wallet{}); }});
    return false;
}

ChatFrame HMW_BuyChatController::newFrame()
{
    // Never the same twice, or one echo would confirm two rows.
    m_lastSessionId = std::max(QDateTime::currentMSecsSinceEpoch(), m_lastSessionId + 1);
    return {.from_uid = services().userModel.user().code,
            .receive_uid = m_peer.tagetId,
            .session_id = QString::number(m_lastSessionId)};
}

void HMW_BuyChatController::send(const ChatFrame &frame)
{
    m_socket.sendBrandStr(encodeChatFrame(frame, services().settings.chatKey));
}

} // namespace fenniq
