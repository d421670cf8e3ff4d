#pragma once

#include "support/journey/Client.h"

#include <gtest/gtest.h>

namespace fenniq::test {

/// Whether the texts and pictures over the video on the topmost page are those of the sample video `id`:
/// its author, avatar, price, title and counts, as the items' texts and as the window draws them.
/// Waits a little for pictures to arrive and fades to end.
testing::AssertionResult showsOverVideo(Client &app, qint64 id);

} // namespace fenniq::test
