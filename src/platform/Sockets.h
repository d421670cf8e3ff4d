#pragma once

namespace fenniq {

/// Has this process's open TCP connections send what is written to them at once.
///
/// Qt writes a large body in small pieces, and the kernel holds back the last until the peer acknowledges the
/// others, which the peer puts off for 40 ms. Qt offers no way to its HTTP sockets, so all are set.
void disableSendDelay();

} // namespace fenniq
