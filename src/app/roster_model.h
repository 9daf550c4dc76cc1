#pragma once
// The roster list's rows: the saved characters' names (shown), keys (item data, Qt::UserRole)
// and revisions as read (kRevisionRole), in the order of db::ReadRoster.
// A refresh reads the first block of rows and counts nothing; the list fetches the next block as
// it scrolls to the end (canFetchMore), and type-to-find and a jump to a character find their
// row through the index of names, making only the block there known. So a refresh and the first
// paint cost the same however many characters are saved.
// A character saved or deleted by another copy of the program meanwhile shows at the next refresh.

#include <QAbstractListModel>
#include <exception>
#include <functional>
#include <unordered_map>
#include <vector>

#include "db/character_roster.h"
#include "session/campaign.h"

namespace varnholt::app {

class RosterModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kRevisionRole = Qt::UserRole + 1;
    static constexpr int kBlockRows = 256;

    using QAbstractListModel::QAbstractListModel;

    // The campaign whose saved characters the list shows; set before the first refresh.
    void setCampaign(session::Campaign& campaign) { campaign_ = &campaign; }
    // Rereads the first block; throws DbError (the list is then empty).
    void refresh();
    void clear();
    // Called (later, from the event loop) when a block read while the list was drawn failed.
    void setReadFailureHandler(std::function<void(const std::exception&)> handler) { onFailure_ = std::move(handler); }

    // The row of a saved character, made known when it lies beyond the rows read so far; invalid
    // when there is no such character. Throws DbError.
    QModelIndex indexOf(int32_t idCharacter);
    // Makes every saved character a row (counted, not read), as Select All needs. Throws DbError.
    void makeAllKnown();

    // The rows known so far: those read, and those before a row found further on.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // Type-to-find (the list's keyboard search: the display text starting with what was typed,
    // one hit) and a search for one key (Qt::UserRole, exactly) look in the database, not row by
    // row; other searches go through the rows known.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                          Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

private:
    // Block number of the rows (read when not read yet; DbError) or the entry of a row (nullptr
    // when its block could not be read, which is reported).
    const std::vector<db::RosterEntry>& block(int number) const;
    const db::RosterEntry* entry(int row) const;
    // Makes the block holding row known (reading it); whether row exists.
    bool makeKnown(int row);
    void insertKnown(int rows);
    QModelIndexList findPrefix(int startRow, const QString& prefix, bool wrap);
    void report(std::exception_ptr failure) const;

    session::Campaign* campaign_ = nullptr;
    int known_ = 0;         // rowCount: a multiple of kBlockRows until the last block is read
    bool complete_ = true;  // known_ is every saved character
    // Blocks read so far, by block number; mutable because the list reads them through data().
    mutable std::unordered_map<int, std::vector<db::RosterEntry>> blocks_;
    std::function<void(const std::exception&)> onFailure_;
};

}  // namespace varnholt::app
