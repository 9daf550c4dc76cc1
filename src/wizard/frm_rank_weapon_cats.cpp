/*
 * Gives weapon costs to weapon groups one at a time, in the order of the cost slots. A group's
 * button and its number key both end in assignGroup(), which passes the group to the
 * WeaponCostAssignment, and refresh() then redraws the window from that object, so the widgets
 * hold no state of their own. Re-do runs start() again, as the constructor does at its end. The
 * character stays unchanged until keep() applies a complete assignment.
 */
#include "wizard/frm_rank_weapon_cats.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialog_buttons.h"

namespace varnholt::wizard {

namespace {

// Makes the framed label that shows which group took a cost. Its minimum width of 220 equals that
// of the group buttons, so both columns start out equally wide.
QLabel* BorderedLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    label->setFrameShape(QFrame::Box);
    label->setMinimumWidth(220);
    label->setMargin(2);
    return label;
}

}  // namespace

// The character is held by reference and must outlive the dialog, since keep() writes to it.
frmRankWeaponCats::frmRankWeaponCats(model::Character& character, QWidget* parent)
    // No control box: no way out but OK.
    : DialogBase(parent, ui::Frame::NoControlBox, ui::Leaving::Ignored), character_(character), assignment_(character) {
    setObjectName("frmRankWeaponCats");
    setWindowTitle("Assign Costs to Weapon Skills");

    lblInstruction_ = new QLabel(this);
    lblInstruction_->setTextFormat(Qt::PlainText);
    lblInstruction_->setObjectName("lblInstruction");

    auto* groups = new QGroupBox(this);
    auto* groupGrid = new QGridLayout(groups);
    auto* assigned = new QGroupBox(this);
    auto* assignedGrid = new QGridLayout(assigned);
    // Row g holds group g on the left but cost slot g on the right, and the two are not tied to
    // each other: the group in row 4 can take the cost in row 0. Indices count from 0 while the
    // player sees g + 1, so group 0 is shown as "(1)".
    for (int g = 0; g < model::kWeaponGroupCount; ++g) {
        auto* key = new QLabel(QString("(%1)").arg(g + 1), groups);
        key->setTextFormat(Qt::PlainText);
        key->setObjectName(QString("Label1(%1)").arg(g));
        // A button, so that the keyboard and screen readers can press it as the mouse does.
        lblWeaponGroup_[g] = ui::MakeButton(QString::fromStdString(model::WeaponGroupCaption(g)),
                                            QString("lblWeaponGroup(%1)").arg(g), groups);
        lblWeaponGroup_[g]->setAutoDefault(true);  // Enter presses the group that has the focus
        lblWeaponGroup_[g]->setMinimumWidth(220);
        // Capturing g by value gives each button its own group number; a reference would dangle
        // once the loop is over.
        connect(lblWeaponGroup_[g], &QPushButton::clicked, this, [this, g] { assignGroup(g); });
        groupGrid->addWidget(key, g, 0);
        groupGrid->addWidget(lblWeaponGroup_[g], g, 1);

        lblAssigned_[g] = BorderedLabel(assigned, QString("lblAssigned(%1)").arg(g));
        lblCost_[g] = new QLabel(assigned);
        lblCost_[g]->setTextFormat(Qt::PlainText);
        lblCost_[g]->setObjectName(QString("lblCost(%1)").arg(g));
        lblCost_[g]->setMinimumWidth(60);
        lblCost_[g]->setAccessibleDescription(QString("Weapon cost %1").arg(g + 1));
        lblAssigned_[g]->setAccessibleDescription(QString("Group taking weapon cost %1").arg(g + 1));
        // Keep each row's height while its assigned label is hidden.
        QSizePolicy keep = lblAssigned_[g]->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        lblAssigned_[g]->setSizePolicy(keep);
        assignedGrid->addWidget(lblAssigned_[g], g, 0);
        assignedGrid->addWidget(lblCost_[g], g, 1);
    }

    cmdOK_ = ui::MakeDefaultButton("&OK", "cmdOK", this);
    cmdRedo_ = ui::MakeButton("&Re-do", "cmdRedo", this);
    connect(cmdOK_, &QPushButton::clicked, this, &frmRankWeaponCats::keep);
    connect(cmdRedo_, &QPushButton::clicked, this, &frmRankWeaponCats::start);

    auto* columns = new QHBoxLayout;
    columns->addWidget(groups);
    columns->addWidget(assigned);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK_);
    buttons->addWidget(cmdRedo_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInstruction_);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    // Number keys reach the dialog before whichever control has the focus.
    installEventFilter(this);
    // A key press goes first to the focused control, so the filter is needed on the children too.
    // findChildren() also reaches into the group boxes, but it sees only widgets that exist by
    // now, so controls have to be created above this loop.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    start();
}

// Reads the typed character and not the key code, so digits from the number pad count as well.
bool frmRankWeaponCats::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys such as Shift or the arrows give no text and pass on to the focused control.
        if (text.size() == 1) {
            if (const auto group = assignment_.groupForKey(text.at(0).unicode())) {
                assignGroup(*group);
                // The key is used up once it names a group, whether or not assign() then accepts
                // that group.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Begins a fresh round, for the constructor and for Re-do. The cost texts are set here and not in
// refresh(), because an assignment changes who holds a cost but not the order of the costs.
void frmRankWeaponCats::start() {
    assignment_.restart();
    for (int j = 0; j < model::kWeaponGroupCount; ++j)
        lblCost_[j]->setText(QString::fromStdString(assignment_.costSlots()[j].text()));
    refresh();
}

void frmRankWeaponCats::assignGroup(int group) {
    if (assignment_.assign(group)) refresh();
}

void frmRankWeaponCats::refresh() {
    const bool complete = assignment_.complete();
    // Each group says which cost it takes when pressed, so a reader on the focused group hears
    // the instruction's cost with it.
    const QString cost =
        complete
            ? QString()
            : QString::fromStdString(assignment_.costSlots()[static_cast<size_t>(assignment_.assignedCount())].text());
    for (int g = 0; g < model::kWeaponGroupCount; ++g) {
        // A group that has its cost disappears from the left, so it cannot be pressed twice; Re-do
        // brings it back.
        lblWeaponGroup_[g]->setVisible(assignment_.isGroupAvailable(g));
        lblWeaponGroup_[g]->setAccessibleDescription(
            QString("Press %1 to give this group the cost %2").arg(g + 1).arg(cost));
    }
    for (int j = 0; j < model::kWeaponGroupCount; ++j) {
        // A negative group means that the slot is still free, and its label is emptied and hidden.
        // If group 4 took the first cost, slot 0 gives 4 and the first row shows that group's
        // caption.
        const int group = assignment_.groupOfSlot(j);
        lblAssigned_[j]->setText(group >= 0 ? QString::fromStdString(model::WeaponGroupCaption(group)) : QString());
        lblAssigned_[j]->setVisible(group >= 0);
    }
    lblInstruction_->setText(QString::fromStdString(assignment_.instruction()));
    // OK keeps only a full assignment; once all seven are given, the focus goes to it, not on
    // to Re-do (the last group pressed has gone).
    cmdOK_->setEnabled(complete);
    // This has to follow setEnabled(), because a disabled button does not take the focus.
    if (complete) cmdOK_->setFocus();
}

void frmRankWeaponCats::keep() {
    // Nothing is applied from a partial assignment, even if this is reached while OK should be
    // off.
    if (!assignment_.complete()) return;
    assignment_.apply(character_);
    accept();
}

}  // namespace varnholt::wizard
