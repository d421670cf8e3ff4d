#include "ui/navigation/QVX_NavigationController.h"

#include "ui/navigation/QVX_BaseViewController.h"

#include <QTimer>

namespace fenniq {
namespace {

enum PageRole { ControllerRole = Qt::UserRole, PresentationRole, LeavingRole, CoveredRole };

/// A little longer than the views take to slide out.
constexpr std::chrono::milliseconds kLeavingTime{340};

} // namespace

QVX_NavigationController::~QVX_NavigationController()
{
    // Top first: a page may refer to the one that opened it.
    while (!m_entries.isEmpty())
        delete m_entries.takeLast().page;
}

void QVX_NavigationController::add(QVX_BaseViewController *page, Presentation presentation)
{
    const qsizetype row = m_entries.size();
    beginInsertRows({}, int(row), int(row));
    m_entries.append({page, presentation});
    endInsertRows();
    closeRows(0, presentation == Root ? row : 0);
}

bool QVX_NavigationController::close(const QObject *page, Leaving leaving)
{
    const qsizetype row = rowOf(page);
    if (row < 0)
        return false;
    const Entry entry = m_entries[row];
    if (entry.leaving || entry.presentation == Root)
        return true;

    qsizetype end = row + 1;
    if (entry.presentation == Push || entry.presentation == PushAtOnce) {
        while (end < m_entries.size() && m_entries[end].presentation == Popup)
            ++end;
    } else if (entry.presentation != Popup) {
        end = m_entries.size();
    }
    closeRows(row, end, leaving);
    return true;
}

void QVX_NavigationController::closeAllButRoot()
{
    closeRows(rowOf(pages().value(0)) + 1, m_entries.size());
}

QList<QVX_BaseViewController *> QVX_NavigationController::pages() const
{
    QList<QVX_BaseViewController *> pages;
    for (const Entry &entry : m_entries) {
        if (!entry.leaving)
            pages.append(entry.page);
    }
    return pages;
}

QVX_BaseViewController *QVX_NavigationController::top() const
{
    const auto open = pages();
    return open.value(open.size() - 1);
}

QVX_BaseViewController *QVX_NavigationController::visiblePage() const
{
    const auto found = std::find_if(m_entries.crbegin(), m_entries.crend(), [](const Entry &entry) {
        return !entry.leaving && entry.presentation != Popup;
    });
    return found == m_entries.crend() ? nullptr : found->page;
}

int QVX_NavigationController::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant QVX_NavigationController::data(const QModelIndex &index, int role) const
{
    const Entry &entry = m_entries.at(index.row());
    switch (role) {
    case ControllerRole:
        return QVariant::fromValue(entry.page);
    case PresentationRole:
        return int(entry.presentation);
    case LeavingRole:
        return entry.leaving;
    case CoveredRole:
        return isCovered(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> QVX_NavigationController::roleNames() const
{
    return {{ControllerRole, "controller"},
            {PresentationRole, "presentation"},
            {LeavingRole, "leaving"},
            {CoveredRole, "covered"}};
}

qsizetype QVX_NavigationController::rowOf(const QObject *page) const
{
    const auto found = std::ranges::find(m_entries, page, &Entry::page);
    return found == m_entries.end() ? -1 : found - m_entries.begin();
}

bool QVX_NavigationController::isCovered(qsizetype row) const
{
    return row < rowOf(visiblePage());
}

void QVX_NavigationController::closeRows(qsizetype first, qsizetype end, Leaving leaving)
{
    QList<QVX_BaseViewController *> closed;
    for (qsizetype row = end - 1; row >= first; --row) {
        Entry &entry = m_entries[row];
        if (std::exchange(entry.leaving, true))
            continue;
        // Its view learns how it goes before it learns that it is leaving.
        const Presentation presentation = leavingPresentation(first, row, leaving);
        if (presentation != entry.presentation) {
            entry.presentation = presentation;
            emit dataChanged(index(int(row)), index(int(row)), {PresentationRole});
        }
        closed.append(entry.page);
    }
    settle();
    for (QVX_BaseViewController *page : closed) {
        QTimer::singleShot(std::max(kLeavingTime, page->leavingTime()), this,
                           [this, page] { discard(page); });
        emit page->closed();
    }
}

QVX_NavigationController::Presentation
QVX_NavigationController::leavingPresentation(qsizetype first, qsizetype row, Leaving leaving) const
{
    const Presentation presentation = m_entries[row].presentation;
    if (presentation == Popup || presentation == Root)
        return presentation;
    // A presented stack goes down whole, however it came: a page that came without sliding slides down as it
    // goes, and what was pushed onto it goes down with it rather than vanish or slide away to the side.
    if (goesDownWithStack(first, row))
        return Modal;
    // A pushed page goes as it is popped, whichever way it came.
    if (presentation == Push || presentation == PushAtOnce)
        return leaving == Leaving::AtOnce ? PushAtOnce : Push;
    return presentation;
}

bool QVX_NavigationController::goesDownWithStack(qsizetype first, qsizetype row) const
{
    for (qsizetype below = row; below >= first; --below) {
        const Presentation presentation = m_entries[below].presentation;
        if (presentation == AtOnce || (presentation == Modal && below < row))
            return true;
        if (presentation == Modal || presentation == Root)
            return false;
    }
    return false;
}

void QVX_NavigationController::discard(QVX_BaseViewController *page)
{
    const int row = int(rowOf(page));
    beginRemoveRows({}, row, row);
    m_entries.removeAt(row);
    endRemoveRows();
    // The view is queued for deletion by now, and must go before the controller that it reads.
    page->setParent(this);
    page->deleteLater();
}

void QVX_NavigationController::settle()
{
    if (!m_entries.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {LeavingRole, CoveredRole});

    // Pages disappear before others appear. Their hooks may add rows, so nothing is computed ahead.
    for (const bool shown : {false, true}) {
        for (qsizetype row = 0; row < m_entries.size(); ++row) {
            if (shown == (!m_entries[row].leaving && !isCovered(row)))
                m_entries[row].page->setShown(shown);
        }
    }
    emit topChanged();
}

} // namespace fenniq
