#include "platform/DeviceModel.h"

#include <gtest/gtest.h>

namespace fenniq {
namespace {

TEST(DeviceModel, NamesWholeIdentifiersAndPassesOthersOn)
{
    const struct {
        QString identifier;
        QString name;
        bool hasNotch;
    } cases[] = {{"iPhone10,3", "iPhoneX", true},
                 {"iPhone10,1", "iPhone8", false},
                 {"iPhone10,30", "iPhone10,30", false},
                 {"x86_64", "Simulator", false}};
    for (const auto &[identifier, name, hasNotch] : cases) {
        EXPECT_EQ(deviceModelName(identifier), name);
        EXPECT_EQ(isIPhoneXFamily(identifier), hasNotch) << qPrintable(identifier);
    }
    EXPECT_FALSE(machineIdentifier().isEmpty());
}

} // namespace
} // namespace fenniq
