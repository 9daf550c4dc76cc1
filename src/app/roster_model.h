#pragma once
// The roster list's rows: the saved characters' names (shown), keys (item data, Qt::UserRole)
// and revisions as read (kRevisionRole).
// Reads the number of characters and the first block of rows on refresh, and each further block
// when the list first shows one of its rows, so a refresh costs the same however many are saved.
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

    using QAbstractListModel::QAbstractListModel;

    static constexpr int kBlockRows = 2048;

    // The campaign whose saved characters the list shows; set before the first refresh.
    void setCampaign(session::Campaign& campaign) { campaign_ = &campaign; }
    // Rereads the count and the first block; throws DbError (the list is then empty).
    void refresh();
    void clear();
    // Called (later, from the event loop) when a block read while the list was drawn failed.
    void setReadFailureHandler(std::function<void(const std::exception&)> handler) { onFailure_ = std::move(handler); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const db::RosterEntry* entry(int row) const;
    void report(std::exception_ptr failure) const;

    session::Campaign* campaign_ = nullptr;
    int total_ = 0;
    // Blocks read so far, by block number; mutable because the list reads them through data().
    mutable std::unordered_map<int, std::vector<db::RosterEntry>> blocks_;
    std::function<void(const std::exception&)> onFailure_;
};

}  // namespace varnholt::app
