#pragma once
// The roster list's rows: the saved characters' names (shown) and keys (item data, Qt::UserRole).
// A model over the rows read from the database, so refreshing is one reset, not one insert per row.

#include <QAbstractListModel>
#include <vector>

#include "db/character_roster.h"

namespace varnholt::app {

class RosterModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(std::vector<db::RosterEntry> entries);
    void clear() { setEntries({}); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<db::RosterEntry> entries_;
};

}  // namespace varnholt::app
