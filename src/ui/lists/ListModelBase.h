#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace fenniq {

/// What QML sees of a `ListModel`; the type to declare in a controller's property.
class ListModelBase : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists belong to controllers")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    ListModelBase();

    int count() const { return rowCount(); }

signals:
    void countChanged();
};

} // namespace fenniq
