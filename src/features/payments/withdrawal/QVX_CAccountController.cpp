#include "features/payments/withdrawal/QVX_CAccountController.h"

#include "features/payments/Acceptance.h"
#include "service/api/FindPageApi.h"

namespace fenniq {

QVX_CAccountController::QVX_CAccountController(Context &context)
    : TransactionController(context, "Payments/AddAccountPage")
{
    const RuleModel rule = services().appInfo.app_rule.value_or(RuleModel());
    reloadNets(rule.ustd_int.value_or(QString()).split(u',', Qt::SkipEmptyParts));
}

void QVX_CAccountController::loadUSDTCates()
{
    request(FindPageApi::USDTCates(), [this](const Answer &answer) {
        if (acceptOrToast(answer, context().toasts) && answer.data.isArray())
            reloadNets(answer.listOf<QString>());
    });
}

void QVX_CAccountController::reloadNets(const QStringList &names)
{
    m_networks = names;
    // A list that arrives late must not move the selection from under an address that was entered for it.
    if (!names.contains(m_network))
        m_network = names.value(0, "ERC20");
    emit networksChanged();
    emit formChanged();
}

void QVX_CAccountController::chooseKind(Kind kind)
{
    if (kind == m_kind)
        return;
    m_kind = kind;
    m_username = m_bank = m_account = QString();
    emit formChanged();
}

void QVX_CAccountController::scan()
{
    navigator().present(route::Scanner{[form = QPointer(this)](const QString &text) {
        if (!form)
            return;
        form->services().platform.sound->playConfirmation();
        if (!text.isEmpty()) {
            form->m_account = text;
            emit form->formChanged();
        }
    }});
}

void QVX_CAccountController::save()
{
    const auto completion = [this](const Answer &answer) {
        if (!acceptOrToast(answer, context().toasts))
            return;
        showToast(ToastKind::Success, "添加成功");
        // The form goes at once, and the ways page under it slides away to the withdrawal page.
        closeAtOnce();
        emit saved();
    };
    transact(FindPageApi::FindWithDrawAdd(m_kind, m_account, m_kind == Usdt ? m_network : m_bank, m_username),
             completion, Hud{});
}

} // namespace fenniq
