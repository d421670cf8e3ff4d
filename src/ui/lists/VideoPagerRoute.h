#pragma once

#include "service/models/VideoModels.h"
#include "ui/lists/PagedList.h"

namespace fenniq {

class Navigator;

/// Opens the full-screen pager on one row of a grid. The pager gets further pages through the list, and the
/// list keeps what the user did there (likes, follows, purchases). A row that doesn't exist opens nothing.
void openVideoPager(Navigator &navigator, PagedList<HomeVideoModel> &videos, int row);

/// The same for a list that has no further pages. `videoChanged` must hold its opener weakly.
void openVideoPager(Navigator &navigator, const QList<HomeVideoModel> &videos, int row,
                    std::function<void(const HomeVideoModel &)> videoChanged);

} // namespace fenniq
