#pragma once

#include <QDateTime>
#include <QMap>

namespace fenniq::demo {

/// Where a withdrawal goes.
struct PayoutAccount {
    enum Type : qint64 { Usdt = 1, BankCard, Alipay };

    qint64 id = 0;
    qint64 type = Usdt;
    QString account;
    QString bank; ///< For USDT, the network.
    QString username;
};

/// What each user has done with their commission, by account code. The lists are newest first.
struct Payouts {
    struct Withdrawal {
        qint64 id;
        PayoutAccount to;
        qint64 hundredths; ///< Of the account's own unit.
        QDateTime time = QDateTime::currentDateTimeUtc();
    };
    struct Transfer {
        qint64 coins;
        QDateTime time = QDateTime::currentDateTimeUtc();
    };
    struct Book {
        QList<PayoutAccount> accounts;
        QList<Withdrawal> withdrawals;
        QList<Transfer> transfers;
    };

    QMap<QString, Book> books;
};

} // namespace fenniq::demo
