#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

#include <QColor>

namespace fenniq::test {

/// A white page crossed by a band of its own colour, whose edges show where the page is.
class BandedPage : public QVX_BaseViewController {
    Q_OBJECT
    Q_PROPERTY(QColor band MEMBER m_band CONSTANT)

public:
    BandedPage(Context &context, QColor band)
        : QVX_BaseViewController(context, "Test/BandedPage")
        , m_band(band)
    {
    }

private:
    QColor m_band;
};

} // namespace fenniq::test
