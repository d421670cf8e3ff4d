#pragma once

#include "features/messages/chat/Conversation.h"
#include "service/chat/HMW_WSUtil.h"
#include "ui/navigation/QVX_BaseViewController.h"

#include <QRectF>
#include <QSizeF>

namespace fenniq {

/// The chat with one peer. The server charges for each message; before a text, this page also checks the
/// balance it knows.
/// The socket is open for as long as the page is.
class HMW_BuyChatController : public fenniq::QVX_BaseViewController, private ReceiveChatDelegate {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    Q_PROPERTY(QString nickName READ nickName CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString draft MEMBER m_draft NOTIFY draftChanged)
    Q_PROPERTY(fenniq::ListModelBase *rows READ rows CONSTANT)

public:
    HMW_BuyChatController(Context &context, route::Chat peer);

    QString nickName() const { return m_peer.nickName; }
    QString placeholder() const { return QString("请输入(每次花费%1金币)").arg(price()); }
    Conversation *rows() { return &m_rows; }

    Q_INVOKABLE void sendText();
    Q_INVOKABLE void selectPic();
    /// Shows the row's picture, which now lies at `frame` in the window, full screen. `pixels` is the
    /// window's size in pixels, at which the viewer draws the picture.
    Q_INVOKABLE void actiontap(int row, const QRectF &frame, const QSizeF &pixels);

    void receive(const QString &text) override;

signals:
    void draftChanged();
    void lastRowWanted();

private:
    void viewDidLoad() override;
    void connected() override { m_connectingHud.reset(); }
    void disconnected() override { m_connectingHud.reset(); }

    void handleHistoryReply(const Answer &answer);
    void uploadChatImage(const QImage &image);

    qint64 price() const { return services().appInfo.sys().chat_coin.value_or(0); }
    // These two tell the user when they fail.
    bool checkConnection();
    bool checkBalance();
    /// A frame from the user to the peer, still without content.
    ChatFrame newFrame();
    void send(const ChatFrame &frame);

    const route::Chat m_peer;
    Conversation m_rows;
    QString m_draft;
    qint64 m_lastSessionId = 0;
    PJProgressHUD::Hold m_connectingHud;
    HMW_WSUtil m_socket;
    /// The picture that a viewer waits for, and which viewer that is.
    PictureTicket m_viewerPicture;
    int m_viewerOpenings = 0;
};

} // namespace fenniq
