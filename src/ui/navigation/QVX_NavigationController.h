#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace fenniq {

class QVX_BaseViewController;

/// A pile of pages, bottom first. It owns them and tells each when it is on screen.
///
/// A presented page starts a stack of its own within the pile: the pages above it close with it, and go down
/// with it.
/// A closed page stays a row, marked as leaving, until it has had time to slide out.
class QVX_NavigationController : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the navigator")

public:
    enum Presentation {
        Root,
        Push,       ///< Slides in from the right; can be swiped back.
        PushAtOnce, ///< Comes without sliding and cannot be swiped back; goes as a pushed page does.
        Modal,      ///< Slides up.
        AtOnce,     ///< A modal page that arrives without sliding; it slides down as it goes.
        Popup       ///< A sheet or dialog: the page under it stays on screen.
    };
    Q_ENUM(Presentation)

    ~QVX_NavigationController() override;

    /// Takes `page` over and puts it on top. A root page closes all the others.
    void add(QVX_BaseViewController *page, Presentation presentation);
    /// Whether a closed page moves out or is gone in the next frame.
    enum class Leaving { Moving, AtOnce };

    /// Closes `page` with the pop-ups that it shows, or with its whole stack if it was presented.
    /// A pushed page closed `AtOnce` is gone without sliding; a presented stack goes down however it is
    /// closed. False if it is not in this pile.
    bool close(const QObject *page, Leaving leaving = Leaving::Moving);
    void closeAllButRoot();

    /// The open pages and pop-ups, bottom first.
    QList<QVX_BaseViewController *> pages() const;
    /// Null when the pile is empty.
    QVX_BaseViewController *top() const;
    /// The topmost that is no pop-up, or null.
    QVX_BaseViewController *visiblePage() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void topChanged();

private:
    struct Entry {
        QVX_BaseViewController *page;
        Presentation presentation;
        bool leaving = false;
    };

    qsizetype rowOf(const QObject *page) const;
    bool isCovered(qsizetype row) const;
    void closeRows(qsizetype first, qsizetype end, Leaving leaving = Leaving::Moving);
    /// How the row goes, as it is closed from `first` up: the presentation that its view is to leave by.
    Presentation leavingPresentation(qsizetype first, qsizetype row, Leaving leaving) const;
    /// Whether `row`, closing with the rows from `first` up, belongs to a presented stack that closes too.
    bool goesDownWithStack(qsizetype first, qsizetype row) const;
    void discard(QVX_BaseViewController *page);
    void settle();

    QList<Entry> m_entries;
};

} // namespace fenniq
