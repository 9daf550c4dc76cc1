#pragma once
// The "Talents, Items and Notes" tab of the character window: the talents and flaws with their
// effects (and what of them counts in the figures), the money with its total and sources, the
// items, and the player's notes, which the tab edits in the Character. Owned by frmView.

#include <QWidget>
#include <functional>

#include "model/character.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;

namespace varnholt::view {

class GainsTab : public QWidget {
    Q_OBJECT
public:
    // notesEdited is called after each edit of the notes, which are then in the character.
    GainsTab(model::Character& character, std::function<void()> notesEdited, QWidget* parent = nullptr);

    // Every list from the character; the notes only when they differ from what the box shows.
    void refresh();

private:
    model::Character& character_;
    std::function<void()> notesEdited_;
    QListWidget* lstTraits_ = nullptr;
    QLabel* lblMoneyTotal_ = nullptr;
    QListWidget* lstMoney_ = nullptr;
    QListWidget* lstItems_ = nullptr;
    QPlainTextEdit* txtNotes_ = nullptr;
};

}  // namespace varnholt::view
