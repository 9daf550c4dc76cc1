/*
 * Presents the saved characters as a flat list that is read from the database in blocks of
 * kBlockRows. Three members must agree: known_ is the number of rows the view has been told of,
 * complete_ says no more are to be fetched, and blocks_ caches the entries read. Rows can be known
 * before their block is read; data then loads it through entry and block. Searches go to the
 * database instead of walking the rows, and make the row they find known. Failures while drawing
 * or searching are reported later from the event loop.
 */
#include "app/roster_model.h"

#include <QTimer>
#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace varnholt::app {

void RosterModel::refresh() {
    beginResetModel();
    known_ = 0;
    // Set before the read, so that a failed read leaves an empty list that does not ask for more.
    complete_ = true;
    blocks_.clear();
    try {
        std::vector<db::RosterEntry> first = db::ReadRosterFrom(campaign_->database(), 0, kBlockRows);
        known_ = static_cast<int>(first.size());
        // A full first block may have rows after it; a short one is the whole roster.
        complete_ = known_ < kBlockRows;
        blocks_.emplace(0, std::move(first));
    } catch (...) {
        // A reset that was begun must be ended even on failure, or the views would stay in the
        // middle of it. The caller still gets the exception.
        endResetModel();
        throw;
    }
    endResetModel();
}

void RosterModel::clear() {
    beginResetModel();
    known_ = 0;
    complete_ = true;
    blocks_.clear();
    endResetModel();
}

// The rows of a flat list have no children, so a valid parent counts none.
int RosterModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : known_; }

bool RosterModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && !complete_; }

// The count only grows here. The range given to Qt includes its last row: going from 100 to 240
// rows announces 100 to 239.
void RosterModel::insertKnown(int rows) {
    if (rows <= known_) return;
    beginInsertRows(QModelIndex(), known_, rows - 1);
    known_ = rows;
    endInsertRows();
}

void RosterModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    try {
        // While the list is incomplete, known_ is the first row not yet announced, so this reads
        // the block that holds it.
        makeKnown(known_);
    } catch (...) {
        complete_ = true;  // no endless retries from the list; the next refresh tries again
        report(std::current_exception());
    }
}

// Reads only the block holding the row, but announces all rows up to its end. With blocks of 100,
// row 250 lies in block 2; if that holds 40 entries, 240 rows become known, the list is complete
// and the answer is false.
bool RosterModel::makeKnown(int row) {
    if (row < known_) return true;
    if (complete_) return false;
    const int number = row / kBlockRows;
    const int size = static_cast<int>(block(number).size());
    if (size < kBlockRows) complete_ = true;
    insertKnown(number * kBlockRows + size);
    return row < known_;
}

QModelIndex RosterModel::indexOf(int32_t idCharacter) {
    const std::optional<int32_t> position = db::RosterPositionOf(campaign_->database(), idCharacter);
    if (!position || !makeKnown(*position)) return {};
    return index(*position, 0);
}

// Needs only a count: the rows are announced now and their blocks read when they are asked for.
// Counting comes first, so if it throws the state is unchanged.
void RosterModel::makeAllKnown() {
    if (complete_) return;
    const int total = db::CountRoster(campaign_->database());
    complete_ = true;
    insertKnown(total);
}

// Answers two searches from the database, which also reaches rows not yet known: a name's
// beginning, and a character's key sought from row 0. Other searches fall to the base class, which
// sees known rows only.
QModelIndexList RosterModel::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                   Qt::MatchFlags flags) const {
    const int kind = static_cast<int>(flags & Qt::MatchTypeMask);
    const bool oneHit = hits == 1 && start.isValid() && campaign_ && !(flags & Qt::MatchCaseSensitive);
    auto* self = const_cast<RosterModel*>(this);  // a row found further on becomes known
    try {
        if (oneHit && role == Qt::DisplayRole && kind == Qt::MatchStartsWith)
            return self->findPrefix(start.row(), value.toString(), flags.testFlag(Qt::MatchWrap));
        if (oneHit && role == Qt::UserRole && kind == Qt::MatchExactly && start.row() == 0) {
            const QModelIndex found = self->indexOf(value.toInt());
            return found.isValid() ? QModelIndexList{found} : QModelIndexList{};
        }
    } catch (...) {
        QTimer::singleShot(0, self, [self, failure = std::current_exception()] { self->report(failure); });
        return {};
    }
    return QAbstractListModel::match(start, role, value, hits, flags);
}

QModelIndexList RosterModel::findPrefix(int startRow, const QString& prefix, bool wrap) {
    if (prefix.isEmpty()) return {};
    const auto matches = [&prefix](const std::string& name) {
        return QString::fromStdString(name).startsWith(prefix, Qt::CaseInsensitive);
    };
    // The list sorts letter case aside for A to Z only, so a name starting with another letter
    // is sought in each spelling of its case.
    const QString title = prefix.left(1).toUpper() + prefix.mid(1).toLower();
    std::set<int32_t> runs;        // where a run of names starting with the prefix begins
    std::set<std::string> sought;  // the spellings looked for, A to Z in small letters
    for (const QString& spelling : {prefix, prefix.toLower(), prefix.toUpper(), title}) {
        // "Bo" gives one lookup, since all its spellings fold to "bo". "éa" gives two, "éa" and
        // "Éa", because only A to Z are folded.
        std::string text = spelling.toStdString();
        std::string folded = text;
        for (char& c : folded)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (!sought.insert(folded).second) continue;  // the same place, as the list sorts
        const db::RosterPlace place = db::FindRosterPlace(campaign_->database(), text);
        // The place found may hold a name that merely sorts there, so it counts only if it has the
        // prefix.
        if (place.entry && matches(place.entry->name)) runs.insert(place.position);
    }
    if (runs.empty()) return {};
    // Within a run the search stays on the row it starts from.
    if (startRow < known_)
        if (const db::RosterEntry* row = entry(startRow); row && matches(row->name)) return {index(startRow, 0)};
    // With runs at 12 and 40, a start at 20 finds 40; a start at 50 wraps to 12, or finds nothing
    // without wrap.
    auto next = runs.lower_bound(startRow);
    if (next == runs.end()) {
        if (!wrap) return {};
        next = runs.begin();
    }
    if (!makeKnown(*next)) return {};
    return {index(*next, 0)};
}

void RosterModel::report(std::exception_ptr failure) const {
    if (!onFailure_) return;
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const std::exception& error) {
        onFailure_(error);
    }
}

const std::vector<db::RosterEntry>& RosterModel::block(int number) const {
    auto found = blocks_.find(number);
    if (found != blocks_.end()) return found->second;
    // Scrolling on reads on from the block before; a jump counts its way there.
    const auto before = blocks_.find(number - 1);
    // The block before may be the empty one that entry stores after a failed read; it has no last
    // entry to read on from, so the position is used then.
    std::vector<db::RosterEntry> read =
        before != blocks_.end() && !before->second.empty()
            ? db::ReadRosterAfter(campaign_->database(), before->second.back(), kBlockRows)
            : db::ReadRosterFrom(campaign_->database(), number * kBlockRows, kBlockRows);
    return blocks_.emplace(number, std::move(read)).first->second;
}

const db::RosterEntry* RosterModel::entry(int row) const {
    const int number = row / kBlockRows;
    const std::vector<db::RosterEntry>* rows = nullptr;
    try {
        rows = &block(number);
    } catch (...) {
        // Said once the drawing is over; these rows stay blank until the next refresh.
        rows = &blocks_.emplace(number, std::vector<db::RosterEntry>{}).first->second;
        auto* self = const_cast<RosterModel*>(this);
        // The model is the timer's context object, so the call is dropped if the model is
        // destroyed first.
        QTimer::singleShot(0, self, [self, failure = std::current_exception()] { self->report(failure); });
    }
    const size_t offset = static_cast<size_t>(row % kBlockRows);
    return offset < rows->size() ? &(*rows)[offset] : nullptr;
}

QVariant RosterModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const db::RosterEntry* row = entry(index.row());
    // A known row has no entry when its block came out shorter than announced or could not be
    // read; it is drawn blank.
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
