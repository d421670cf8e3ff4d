#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

#include <QColor>

namespace fenniq {

/// A stretch of text in one style, or an icon.
struct TextRun {
    QString text;
    QString icon;
    QColor color = Qt::white;
    int size = 14;
};

/// What an alert asks. A button without a title is left out, and one without a handler only closes it.
struct Question {
    QString title;
    QString summary;
    QString leftTitle;
    QString rightTitle;
    std::function<void()> leftHandler;
    std::function<void()> rightHandler;
    /// Styled lines under the summary.
    QList<QList<TextRun>> attributed;
    /// Comes in and goes out with the motion of the system's own alerts, rather than at once.
    bool animated = false;
};

/// The two-button alert. It closes before it runs a handler, and when the page that asked is gone.
class QVX_KMAlert : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use show()")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString summary READ summary CONSTANT)
    Q_PROPERTY(QVariantList attributed READ attributed CONSTANT)
    Q_PROPERTY(QString leftTitle READ leftTitle CONSTANT)
    Q_PROPERTY(QString rightTitle READ rightTitle CONSTANT)
    Q_PROPERTY(bool dismissible READ isDismissible CONSTANT)
    Q_PROPERTY(bool animated READ isAnimated CONSTANT)

public:
    /// Replaces the question that is up, if any. The user may close it without answering.
    static void show(QVX_BaseViewController *asker, Question question);
    /// An alert that must be answered, with the system alerts' motion. It is never replaced, and no ordinary
    /// question appears over it. `asker` may be null if the handlers refer to no page.
    static void showSystemAlert(Context &context, QObject *asker, Question question);

    QVX_KMAlert(Context &context, QObject *asker, Question question, bool dismissible);

    QString title() const { return m_question.title; }
    QString summary() const { return m_question.summary; }
    QVariantList attributed() const;
    QString leftTitle() const { return m_question.leftTitle; }
    QString rightTitle() const { return m_question.rightTitle; }
    bool isDismissible() const { return m_dismissible; }
    bool isAnimated() const { return m_question.animated; }

    Q_INVOKABLE void leftAction() { answer(m_question.leftHandler); }
    Q_INVOKABLE void rightAction() { answer(m_question.rightHandler); }
    void navigationBarDidTapBack() override;

private:
    void answer(const std::function<void()> &handler);

    Question m_question;
    bool m_dismissible;
};

namespace PJAlertMessages {
inline constexpr auto kickedOutMessage = "您的账号被其他设备使用，请删除应用并重新下载安装App";
}

} // namespace fenniq
