#pragma once

namespace fenniq {

class QVX_BaseViewController;

/// Looks up the public address, then shows what support needs to know of this installation, ready to copy.
/// Shows nothing when the lookup fails.
void showDiagnostics(QVX_BaseViewController &page);

} // namespace fenniq
