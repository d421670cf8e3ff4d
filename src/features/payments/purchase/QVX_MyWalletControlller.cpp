/*
 * Shows the user's coin balance above a list of coin packages and passes a tapped package to the
 * pay sheet. balance() reads the shared user model anew on each call, so the forwarded
 * userInfoChanged signal is what makes the page read it again. The package request ignores the
 * page arguments, which is why the paging ends after the first page.
 */
#include "features/payments/purchase/QVX_MyWalletControlller.h"

#include "core/Formats.h"
#include "features/payments/purchase/PaySheet.h"
#include "features/payments/records/QVX_BillListController.h"
#include "service/api/MinePageApi.h"

namespace fenniq {
namespace {

Roles<CoinItemModel> packageRoles()
{
    return {{"title", [](const CoinItemModel &package) { return Goods::package(package).title; }},
            {"price", [](const CoinItemModel &package) {
                 return QString("售价：%1").arg(package.real_price.value_or(0));
             }}};
}

} // namespace

QVX_MyWalletControlller::QVX_MyWalletControlller(Context &context)
    : QVX_BaseViewController(context, "Payments/WalletPage")
    , m_payItems(context,
                 {.request = [](int, int) { return MinePageApi::MyWalletCoinList(); },
                  .end = Paging::End::FirstPage,
                  .misread = Paging::Misread::DropPage},
                 packageRoles())
{
    connect(&services().userModel, &UserModel::userInfoChanged, this,
            &QVX_MyWalletControlller::balanceChanged);
}

QString QVX_MyWalletControlller::balance() const
{
    const auto coins = services().userModel.user().coins;
    // A missing count reads "--", so that it can't be taken for a balance of zero.
    return coins ? formatCount(*coins) : "--";
}

void QVX_MyWalletControlller::select(int row)
{
    // With row 2 selected, tapping 2 gives -1 and tapping 4 gives 4; the sheet opens only if the
    // new selection has a package.
    m_selectedRow = row == m_selectedRow ? -1 : row;
    emit selectedRowChanged();
    if (const CoinItemModel *package = m_payItems.at(m_selectedRow))
        PaySheet::show(context(), Goods::package(*package));
}

void QVX_MyWalletControlller::jlClick()
{
    navigator().push<QVX_BillListController>();
}

} // namespace fenniq
