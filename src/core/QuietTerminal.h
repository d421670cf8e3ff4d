#pragma once

namespace fenniq {

/// Keeps what Qt and its browser engine say on every start, and on every first web page, off the terminal, so
/// that it shows the app's own lines and real errors. Call it before the application object is made.
void quietenTerminal();

} // namespace fenniq
