#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq::test {

/// A page of one colour, against which a pop-up stands out.
class BlankPage : public QVX_BaseViewController {
public:
    explicit BlankPage(Context &context)
        : QVX_BaseViewController(context, "Test/EmptyPage")
    {
    }
};

} // namespace fenniq::test
