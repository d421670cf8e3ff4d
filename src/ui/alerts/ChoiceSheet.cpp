/*
 * Shows the titles in the order of the choices, so that the index of a tapped title finds its
 * handler.
 */
#include "ui/alerts/ChoiceSheet.h"

namespace fenniq {

ChoiceSheet::ChoiceSheet(Context &context, QList<Choice> choices, QString title, const QString &view)
    : QVX_BaseViewController(context, view)
    , m_choices(std::move(choices))
    , m_title(std::move(title))
{
}

QStringList ChoiceSheet::titles() const
{
    QStringList titles;
    for (const Choice &choice : m_choices)
        titles.append(choice.title);
    return titles;
}

void ChoiceSheet::choose(int index)
{
    if (!isShown())
        return;
    close();
    // An index out of range yields an empty Choice, and the sheet just closes.
    if (const auto handler = m_choices.value(index).handler)
        handler();
}

} // namespace fenniq
