#include "app/roster_model.h"

namespace varnholt::app {

void RosterModel::setEntries(std::vector<db::RosterEntry> entries) {
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int RosterModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant RosterModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const db::RosterEntry& entry = entries_[static_cast<size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return QString::fromStdString(entry.name);
        case Qt::UserRole:
            return entry.idCharacter;
        default:
            return {};
    }
}

}  // namespace varnholt::app
