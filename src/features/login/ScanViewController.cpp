#include "features/login/ScanViewController.h"

namespace fenniq {

ScanViewController::ScanViewController(Context &context, const route::Scanner &route)
    : QVX_BaseViewController(context, "Login/ScannerPage")
    , m_scanObj(*this, CodeTypes::QrAndBars)
{
    connect(&m_scanObj, &ScanWrapper::scanned, this, [this, deliver = route.scanned](const QString &text) {
        if (deliver)
            deliver(text);
        close();
    });
}

} // namespace fenniq
