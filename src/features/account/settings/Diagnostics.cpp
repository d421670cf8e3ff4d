/*
 * Gathers a short plain-text description of the installation and shows it in an alert whose right
 * button copies it. The public address is looked up first, and its answer drives the rest: the
 * address is read, the report is joined from it and from local state, and the alert opens with the
 * text. An answer that holds no readable address ends the chain without a word.
 */
#include "features/account/settings/Diagnostics.h"

#include "core/Version.h"
#include "service/StoredKeys.h"
#include "service/api/PublicAddressApi.h"
#include "ui/alerts/QVX_KMAlert.h"

#include <QNetworkInterface>

namespace fenniq {
namespace {

QString networkType()
{
    // Stays the answer when no interface but loopback is running.
    QString type = "无网络";
    for (const QNetworkInterface &link : QNetworkInterface::allInterfaces()) {
        const auto flags = link.flags();
        if (!flags.testFlag(QNetworkInterface::IsRunning) || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        // The first running link that is neither point-to-point nor named "ww…" settles the
        // answer. A mobile link only sets a fallback and the search goes on: wwan0 before wlan0
        // still gives "wifi".
        if (link.type() != QNetworkInterface::Ppp && !link.name().startsWith("ww"))
            return "wifi";
        type = "3G/4G/5G";
    }
    return type;
}

QString report(const Services &services, const PublicAddressApi::PublicAddress &address)
{
    const QStringList lines{
        "版本号:" + kAppVersion,
        "渠道号:" + services.platform.defaults->text(DefaultsKey::kChannelCode).value_or("official"),
        "网络:" + networkType(),
        "ip:" + address.cip.value_or(QString()),
        "地址:" + address.cname.value_or(QString()),
        "Handshake:" + services.session.currentHandshake(),
    };
    return lines.join("\n\n");
}

} // namespace

void showDiagnostics(QVX_BaseViewController &page)
{
    const auto completion = [&page](const Answer &answer) {
        const auto address = PublicAddressApi::read(answer);
        if (!address)
            return;
        // Built once and captured by value, so that the copied text is the very one shown.
        const QString text = report(page.services(), *address);
        const auto copy = [&page, text] {
            page.services().platform.clipboard->setText(text);
            page.showToast(ToastKind::Success, "已复制");
        };
        QVX_KMAlert::show(&page, {.title = "软件信息",
                                  .summary = text,
                                  .leftTitle = "取消",
                                  .rightTitle = "复制",
                                  .rightHandler = copy,
                                  .animated = true});
    };
    page.requestWithHud(PublicAddressApi::lookUp(page.services().settings.publicAddressHost), completion,
                        {"检查数据中"});
}

} // namespace fenniq
