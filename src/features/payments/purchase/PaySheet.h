#pragma once

#include "features/payments/TransactionController.h"
#include "service/models/PaymentModels.h"
#include "ui/lists/ListModel.h"

namespace fenniq {

/// What the pay sheet sells: a VIP plan or a coin package.
struct Goods {
    QString title;
    bool isPackage = false;
    qint64 coinPrice = 0; ///< What the coin way takes from the balance.
    QList<PaymentModel> payment;
    std::function<Request(qint64 pay_id, qint64 pay_type)> order;

    static Goods plan(const VIPItemModel &plan);
    static Goods package(const CoinItemModel &package);
};

/// The sheet in which the user picks a way to pay and one of its channels, and places the order.
class PaySheet : public fenniq::TransactionController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use show()")
    /// The coin package's sheet differs from the plan's in a few colours and sizes.
    Q_PROPERTY(bool forCoins READ forCoins CONSTANT)
    Q_PROPERTY(fenniq::ListModelBase *paymentArr READ paymentArr CONSTANT)
    Q_PROPERTY(fenniq::ListModelBase *pays READ pays CONSTANT)
    Q_PROPERTY(int selRow MEMBER m_selRow NOTIFY selectionChanged)
    Q_PROPERTY(int selItem MEMBER m_selItem NOTIFY selectionChanged)

public:
    /// Opens the sheet, or says that there is no way to pay for these goods.
    static void show(Context &context, const Goods &goods);

    PaySheet(Context &context, const Goods &goods);

    bool forCoins() const { return m_goods.isPackage; }
    ListModelBase *paymentArr() { return &m_paymentArr; }
    ListModelBase *pays() { return &m_pays; }

    Q_INVOKABLE void selectWay(int row);
    Q_INVOKABLE void selectChannel(int item);
    Q_INVOKABLE void gopay();

signals:
    void selectionChanged();

private:
    qint64 balance() const { return services().userModel.user().coins.value_or(0); }
    QString tipOf(const PaymentModel &way) const;
    void offerCoins();
    void suggestLogin(const PaymentModel &way);
    void createOrder(const PaymentModel &way);
    void handleOrder(const Answer &answer);
    void openPayLink(const QString &link);

    const Goods m_goods;
    ListModel<PaymentModel> m_paymentArr;
    ListModel<PayDetail> m_pays{{{"name", &PayDetail::name}}};
    int m_selRow = -1;
    int m_selItem = 0;
};

} // namespace fenniq
