#pragma once

#include "service/models/UserModels.h"

namespace fenniq {

struct Context;

/// Presents the app's own announcements, at most one of each kind. They lie over the window, so they stay
/// when the pages below change.
namespace QVX_AlertManagerController {

/// Offers the version that `AppInfo` describes.
void showUpdateAlert(Context &context);

/// Shows the notices, one to a page; nothing when there are none.
void showSystemMessages(Context &context, const QList<SystemDDMsgModel> &systemMessages);

} // namespace QVX_AlertManagerController
} // namespace fenniq
