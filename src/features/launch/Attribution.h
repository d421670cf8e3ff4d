#pragma once

namespace fenniq {

struct Platform;

/// Stores the invite and channel codes that the download page left on the clipboard, for the registration to
/// send. The clipboard is not looked at once a channel is known, and is never changed.
void readInstallAttribution(Platform &platform);

} // namespace fenniq
