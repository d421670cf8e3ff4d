/*
 * Turns row insertions and removals into count changes, so that QML bindings to the count follow.
 */
#include "ui/lists/ListModelBase.h"

namespace fenniq {

ListModelBase::ListModelBase()
{
    connect(this, &QAbstractItemModel::rowsInserted, this, &ListModelBase::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &ListModelBase::countChanged);
}

} // namespace fenniq
