#pragma once

#include "support/Wait.h"
#include "support/journey/Client.h"

#include <gmock/gmock.h>

namespace fenniq::test {

/// A demo service and a client that has not been started yet.
class Journey : public testing::Test {
protected:
    demo::DemoService service;
    Client app{service};
};

} // namespace fenniq::test
