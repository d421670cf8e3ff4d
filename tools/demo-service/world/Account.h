#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace fenniq::demo {

/// One change of a balance.
struct LedgerEntry {
    qint64 amount; ///< Negative for spending.
    qint64 balanceAfter;
    QString reason;
    QDateTime time;
};

/// A sample author, or the user of a registered device. Its lists are newest first.
struct Account {
    qint64 id = 0;
    QString code;
    QString nick;
    QString intro;
    QString avatar;
    int gender = 3; ///< 1 male, 2 female, 3 undisclosed.
    QString city;
    QString phone;
    QString identityCard; ///< The content of the QR code that signs in to this account.
    QString channel;
    QString parentCode;    ///< Who invited this user.
    int otherInvitees = 0; ///< Invited users beyond the accounts of this world.

    qint64 coins = 0;
    QList<LedgerEntry> ledger;
    qint64 commissionCents = 0; ///< What promotion has earned and can be withdrawn.
    QList<LedgerEntry> commissionLedger;
    int vipDays = 0;
    int creatorLevel = 0;
    qint64 creatorCoins = 0; ///< Earned from sold videos.
    int commentsToday = 0;
    qint64 otherFans = 0; ///< Fans beyond the accounts of this world.

    QList<QString> follows;  ///< Account codes.
    QList<qint64> likes;     ///< Video ids.
    QList<qint64> purchases; ///< Video ids.
    QList<qint64> tags;      ///< The collected flavour tags.

    bool isVip() const { return vipDays > 0; }
    int commentQuota() const { return isVip() ? 20 : 3; }

    /// Changes the balance and notes it in the ledger. False, and no change, when the coins don't suffice.
    bool changeCoins(qint64 amount, const QString &reason) { return book(coins, ledger, amount, reason); }
    /// The same for the commission.
    bool changeCommission(qint64 cents, const QString &reason)
    {
        return book(commissionCents, commissionLedger, cents, reason);
    }

private:
    static bool book(qint64 &balance, QList<LedgerEntry> &entries, qint64 amount, const QString &reason)
    {
        if (balance + amount < 0)
            return false;
        balance += amount;
        entries.prepend({amount, balance, reason, QDateTime::currentDateTimeUtc()});
        return true;
    }
};

/// Takes the value out of the list, or else puts it first. True when it is in the list afterwards.
template <typename T>
bool toggle(QList<T> &list, const T &value)
{
    if (list.removeOne(value))
        return false;
    list.prepend(value);
    return true;
}

} // namespace fenniq::demo
