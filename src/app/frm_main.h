#pragma once
// The roster window: lists the saved characters of the open campaign and starts generation,
// viewing, deletion, export and import; opens, makes and switches campaign files.
// Owned by RunApplication for the whole run; works on the application's one Character.

#include <QModelIndex>
#include <cstdint>
#include <memory>

#include "model/character.h"
#include "session/campaign.h"
#include "ui/dialog_base.h"

class QLabel;
class QListView;
class QMenu;
class QPushButton;

namespace varnholt::app {

class RosterModel;

class frmMain : public ui::DialogBase {
    Q_OBJECT
public:
    // The roster over the open campaign, which it owns from now on.
    frmMain(std::unique_ptr<session::Campaign> campaign, model::Character& character, QWidget* parent = nullptr);

    session::Campaign& campaign() { return *campaign_; }

    // Refills lstCharacters from the Characters table; a database error becomes a message.
    void RefreshRoster();

    // Esc, the close box and Exit all end the program.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void generate();
    void viewSelected();
    void deleteSelected();
    // Export... writes every selected character; Import... reads files into new characters.
    void exportSelected();
    void importFiles();
    // House Rules...: the rules in force, a set applied or the shipped rules put back.
    void houseRules();
    // Open... (another campaign file), New... (one made from the shipped rules), and a file of
    // the Recent menu. A file that is refused is told why, and the open campaign stays.
    void openCampaign();
    void newCampaign();
    void openCampaignFile(const QString& path);
    // Makes the campaign the roster's: remembered, named in the caption, its characters listed.
    void useCampaign(std::unique_ptr<session::Campaign> campaign);
    void showCampaign();
    // Fills the Recent menu from the settings, taking off the files that are no longer there.
    void fillRecentMenu();
    // The current item when it is selected, else the first selected one; invalid when none is.
    QModelIndex currentSelected() const;
    // The key of the current line; 0 when there is none.
    int32_t currentId() const;
    // Makes the character's line current and selected and gives the list the focus, so the
    // keyboard goes on where the player was; the line at fallbackRow when the character is gone.
    void focusCharacter(int32_t id, int fallbackRow = -1);
    void exitProgram();

    std::unique_ptr<session::Campaign> campaign_;
    model::Character& character_;
    QLabel* lblCampaign_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QListView* lstCharacters_;
    RosterModel* roster_;
    QLabel* lblRules_;
};

}  // namespace varnholt::app
