#pragma once

#include "features/payments/withdrawal/WithdrawWay.h"
#include "ui/Context.h"

namespace fenniq {

/// The commission balance, its limits and the user's accounts.
///
/// The withdrawal page and the ways page share one, so that neither offers an account that the other knows
/// to be gone, even when the user goes back before the answer.
class WithdrawInfo : public QObject {
    Q_OBJECT

public:
    struct Figures {
        QList<QString> user_withdraw_list; ///< Notices of recent withdrawals.
        std::optional<double> balance;
        double coins_proportion = 0; ///< Coins for one yuan.
        std::optional<double> money_low_proportion;
        double coins_low_withdraw = 0;
        QList<WithdrawWay> dataList;

        FENNIQ_FIELDS(user_withdraw_list, balance, coins_proportion, money_low_proportion, coins_low_withdraw,
                      dataList)
    };

    explicit WithdrawInfo(Context &context)
        : m_context(context)
    {
    }

    const Figures &figures() const { return m_figures; }
    bool isLoading() const { return m_loading.isPending(); }

    /// Voids the load that is under way, whose answer may be out of date.
    void load();
    /// Deletes `way`, the record at `row` of the accounts, and shows its progress on `page`. Once the service
    /// has deleted it, the record leaves the accounts in place, and nothing is asked again.
    void deleteWay(const WithdrawWay &way, qsizetype row, QVX_BaseViewController *page);

signals:
    void changed();

private:
    Context &m_context;
    Figures m_figures;
    RequestHandle m_loading;
    RequestHandle m_deleting;
};

} // namespace fenniq
