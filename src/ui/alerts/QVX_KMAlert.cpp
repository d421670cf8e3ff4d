/*
 * Ordinary questions and system alerts share this class and differ in m_dismissible, which decides
 * whether show() may replace the alert and whether going back closes it. Both buttons end in
 * answer().
 */
#include "ui/alerts/QVX_KMAlert.h"

namespace fenniq {

void QVX_KMAlert::show(QVX_BaseViewController *asker, Question question)
{
    Navigator &navigator = asker->navigator();
    if (auto *current = navigator.find<QVX_KMAlert>()) {
        // The new question is dropped here, not kept for later, and neither of its handlers will
        // run.
        if (!current->isDismissible())
            return;
        current->close();
    }
    navigator.alert<QVX_KMAlert>(asker, std::move(question), true);
}

void QVX_KMAlert::showSystemAlert(Context &context, QObject *asker, Question question)
{
    question.animated = true;
    context.navigator.alert<QVX_KMAlert>(asker, std::move(question), false);
}

QVX_KMAlert::QVX_KMAlert(Context &context, QObject *asker, Question question, bool dismissible)
    : QVX_BaseViewController(context, "Ui/QuestionDialog")
    , m_question(std::move(question))
    , m_dismissible(dismissible)
{
    if (asker)
        connect(asker, &QObject::destroyed, this, &QVX_KMAlert::close);
}

QVariantList QVX_KMAlert::attributed() const
{
    QVariantList lines;
    for (const QList<TextRun> &line : m_question.attributed) {
        QVariantList runs;
        for (const TextRun &run : line)
            runs.append(QVariantMap{
                {"text", run.text}, {"icon", run.icon}, {"color", run.color}, {"size", run.size}});
        // Wrapped in a QVariant, the line stays one nested element; appending the bare list would
        // join its runs to the outer list and lose the line breaks.
        lines.append(QVariant(runs));
    }
    return lines;
}

void QVX_KMAlert::navigationBarDidTapBack()
{
    if (m_dismissible)
        close();
}

void QVX_KMAlert::answer(const std::function<void()> &handler)
{
    if (!isShown())
        return;
    close();
    if (handler)
        handler();
}

} // namespace fenniq
