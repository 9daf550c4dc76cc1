#include "app/roster_model.h"

#include <QTimer>
#include <utility>

namespace varnholt::app {

void RosterModel::refresh() {
    beginResetModel();
    total_ = 0;
    blocks_.clear();
    try {
        db::RosterBlock first = db::ReadRosterBlock(campaign_->database(), 0, kBlockRows);
        total_ = first.total;
        blocks_.emplace(0, std::move(first.entries));
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
}

void RosterModel::clear() {
    beginResetModel();
    total_ = 0;
    blocks_.clear();
    endResetModel();
}

int RosterModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : total_; }

void RosterModel::report(std::exception_ptr failure) const {
    if (!onFailure_) return;
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const std::exception& error) {
        onFailure_(error);
    }
}

const db::RosterEntry* RosterModel::entry(int row) const {
    const int number = row / kBlockRows;
    auto block = blocks_.find(number);
    if (block == blocks_.end()) {
        auto* self = const_cast<RosterModel*>(this);  // the list reads blocks through data()
        try {
            // Scrolling on reads on from the block before; a jump counts its way there.
            const auto before = blocks_.find(number - 1);
            std::vector<db::RosterEntry> read =
                before != blocks_.end() && !before->second.empty()
                    ? db::ReadRosterAfter(campaign_->database(), before->second.back(), kBlockRows)
                    : db::ReadRosterBlock(campaign_->database(), number * kBlockRows, kBlockRows).entries;
            block = blocks_.emplace(number, std::move(read)).first;
        } catch (...) {
            // Said once the drawing is over; these rows stay blank until the next refresh.
            block = blocks_.emplace(number, std::vector<db::RosterEntry>{}).first;
            QTimer::singleShot(0, self, [self, failure = std::current_exception()] { self->report(failure); });
        }
    }
    const size_t offset = static_cast<size_t>(row % kBlockRows);
    return offset < block->second.size() ? &block->second[offset] : nullptr;
}

QVariant RosterModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const db::RosterEntry* row = entry(index.row());
    if (!row) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return QString::fromStdString(row->name);
        case Qt::UserRole:
            return row->idCharacter;
        case kRevisionRole:
            return QVariant::fromValue<qint64>(row->revision);
        default:
            return {};
    }
}

}  // namespace varnholt::app
