#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq::test {

/// Stands in for another feature's page and keeps the route that opened it.
///
///     RouteSpy<route::Chat>::bind(context);
///     EXPECT_EQ(RouteSpy<route::Chat>::onTop(context)->route.nickName, "桃枝");
template <class Route>
class RouteSpy : public QVX_BaseViewController {
public:
    explicit RouteSpy(Context &context, Route opened = {})
        : QVX_BaseViewController(context, "Test/EmptyPage")
        , route(std::move(opened))
    {
    }

    static void bind(Context &context) { context.navigator.bind<Route, RouteSpy>(); }
    /// Null unless this route's page is the topmost.
    static RouteSpy *onTop(Context &context) { return dynamic_cast<RouteSpy *>(context.navigator.top()); }

    const Route route;
};

} // namespace fenniq::test
