#pragma once
// The skill development browser: one category at a time with its skills, and plus and minus
// buttons. Hosted by frmAdolescence and by the character window, each with its own BrowserHost.

#include <QWidget>
#include <array>
#include <memory>

#include "model/browser_logic.h"
#include "model/character.h"

class QComboBox;
class QFont;
class QHBoxLayout;
class QVBoxLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QGridLayout;

namespace varnholt::ui {
class InputBoxPrompt;
}

namespace varnholt::shared_windows {

// A small square that is drawn filled or empty (one "Developed" rank of the shown category).
// Screen readers get it as a check box named after its rank, checked when filled.
class RankSquare : public QWidget {
    Q_OBJECT
public:
    explicit RankSquare(int number, QWidget* parent = nullptr);
    void setFilled(bool filled);
    bool filled() const { return filled_; }
    int number() const { return number_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_;
    bool filled_ = false;
};

// The browser widget. The host window owns it, gives it the character and its rules (attach),
// shows its own pool labels in the browser's adjustment panel and follows poolChanged().
class SkillBrowser : public QWidget {
    Q_OBJECT
public:
    explicit SkillBrowser(QWidget* parent = nullptr);
    ~SkillBrowser() override;

    // Connects the browser to the character and the host's rules; both outlive the browser.
    void attach(model::Character& character, model::BrowserHost& host);

    // Window load: empties the developed spell lists, fills the spell-list costs and
    // cmbSkillCategories (one entry per category, its index in Categories as item data).
    void load();
    // Selects the first entry of cmbSkillCategories, which shows that category.
    void selectFirstCategory();
    bool hasSelectedCategory() const;
    // Shows category c (an index into Categories) and selects its combo entry.
    void showCategory(int c);
    // Shows the current category again (after ranks or bonuses changed outside the browser).
    void refresh();

    // The character window hides lblSkillCatAdj, lblSkillAdj and the four buttons until a level
    // starts; the adolescence window shows the category buttons disabled.
    void setAdjustmentVisible(bool visible);
    void setCategoryAdjustEnabled(bool enabled);
    // Places the host's pool caption and value above the adjustment labels.
    void setPoolLabels(QLabel* caption, QLabel* value);

    model::SkillBrowserLogic& logic();

signals:
    // A plus or minus changed the host's pool.
    void poolChanged();

private:
    // The constructor's steps: the category row, the category frame, the skill list and the
    // adjustment panel, in the keyboard's order; then their signals.
    void build();
    QHBoxLayout* buildCategoryRow();
    QGroupBox* buildCategoryFrame(const QFont& normalFont, const QFont& boldFont);
    void buildSkillList(QVBoxLayout& layout);
    QGridLayout* buildAdjustPanel(const QFont& boldFont);
    void connectControls();
    void onCategoryActivated(int comboIndex);
    void moveCategory(int step);
    void onLineSelected();
    void applyChange(const model::BrowserChange& change);
    void drawPanel(const model::CategoryPanel& panel);
    void updateSkillAdjust();
    QListWidgetItem* itemOfSkill(int s) const;
    void describeLine(QListWidgetItem& item) const;
    int comboIndexOfCategory(int c) const;

    model::Character* character_ = nullptr;
    model::BrowserHost* host_ = nullptr;
    std::unique_ptr<ui::InputBoxPrompt> namePrompt_;
    std::unique_ptr<model::SkillBrowserLogic> logic_;
    bool filling_ = false;

    QComboBox* cmbSkillCategories_ = nullptr;
    QPushButton* cmdSkillBack_ = nullptr;
    QPushButton* cmdSkillForward_ = nullptr;
    QGroupBox* fraSkillCategory_ = nullptr;
    QLabel* lblAppStats_ = nullptr;
    QLabel* lblRanks_ = nullptr;
    std::array<RankSquare*, 3> shpRankDeveloped_{};
    QLabel* lblRankCost_ = nullptr;
    QLabel* lblProgressionCat_ = nullptr;
    QLabel* lblProgressionSkill_ = nullptr;
    std::array<QLabel*, 5> lblBonus_{};
    std::array<QLabel*, 5> lblBonusLabel_{};
    QListWidget* lstSkills_ = nullptr;
    QLabel* lblSkillCatAdj_ = nullptr;
    QPushButton* cmdSkillCatDown_ = nullptr;
    QPushButton* cmdSkillCatUp_ = nullptr;
    QLabel* lblSkillAdj_ = nullptr;
    QPushButton* cmdSkillDown_ = nullptr;
    QPushButton* cmdSkillUp_ = nullptr;
    QGridLayout* adjustLayout_ = nullptr;
};

}  // namespace varnholt::shared_windows
