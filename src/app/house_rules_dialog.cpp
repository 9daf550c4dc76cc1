/*
 * Shows which rules an open campaign uses and lets the user apply a set from a folder or go back
 * to the shipped rules. The campaign's database holds the state: after each successful change the
 * dialog reads it again to renew the label and the Remove button. A refusal arrives as a
 * HouseRulesError whose problems fill the text box, while other failures caught during a change
 * get a message box. The dialog keeps only a reference, so the campaign must outlive it.
 */
#include "app/house_rules_dialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/shown_text.h"
#include "rules/house_rules.h"
#include "ui/accessible_names.h"
#include "ui/dialog_buttons.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

namespace varnholt::app {

namespace {

const QString kTitle = QStringLiteral("House Rules");

// One line for each problem, in the order the error holds them; the text is escaped before it is
// shown.
QStringList ProblemLines(const rules::HouseRulesError& error) {
    QStringList lines;
    for (const rules::HouseRulesProblem& problem : error.problems())
        lines << QString::fromStdString(model::EscapedText(problem.text()));
    return lines;
}

}  // namespace

// A failed read becomes part of the text instead of an exception, so callers can put the result
// straight into a label.
QString RulesInForceText(session::Campaign& campaign) {
    try {
        return "Rules in force: " + QString::fromStdString(rules::ReadRulesInForce(campaign.database()).text());
    } catch (const std::exception&) {
        return QStringLiteral("Rules in force: could not be read");
    }
}

HouseRulesDialog::HouseRulesDialog(session::Campaign& campaign, QWidget* parent)
    : DialogBase(parent, ui::Frame::Normal), campaign_(campaign) {
    setObjectName("HouseRulesDialog");
    setWindowTitle(kTitle);

    auto* intro = new QLabel(
        "A house-rules set is a folder of text tables holding the rows a game master adds or changes. "
        "It is checked as the shipped rules are, and only a set without problems comes into force.",
        this);
    intro->setObjectName("lblIntro");
    // Plain text keeps Qt from guessing at markup. For the rules label this matters most, as its
    // text comes from the campaign's database.
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    lblRulesInForce_ = new QLabel(this);
    lblRulesInForce_->setObjectName("lblRulesInForce");
    lblRulesInForce_->setTextFormat(Qt::PlainText);
    lblRulesInForce_->setWordWrap(true);
    auto* lblProblems = new QLabel("&Problems:", this);
    lblProblems->setObjectName("lblProblems");
    txtProblems_ = new QPlainTextEdit(this);
    txtProblems_->setObjectName("txtProblems");
    txtProblems_->setReadOnly(true);
    // A problem's text runs long (a price with the model's reasoning): wrapped, it reads whole.
    txtProblems_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtProblems_->setMinimumSize(560, 200);
    // The buddy makes the caption's Alt+P move the focus to the text box, which has no mnemonic of
    // its own.
    lblProblems->setBuddy(txtProblems_);
    ui::NameAfterCaption(*txtProblems_, *lblProblems);

    auto* cmdApply = ui::MakeButton("&Apply a Set...", "cmdApply", this);
    cmdRemove_ = ui::MakeButton("&Remove", "cmdRemove", this);
    auto* cmdClose = ui::MakeButton("&Close", "cmdClose", this);
    connect(cmdApply, &QPushButton::clicked, this, &HouseRulesDialog::applySet);
    connect(cmdRemove_, &QPushButton::clicked, this, &HouseRulesDialog::removeSet);
    connect(cmdClose, &QPushButton::clicked, this, [this] { reject(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdApply);
    buttons->addWidget(cmdRemove_);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(lblRulesInForce_);
    layout->addWidget(lblProblems);
    layout->addWidget(txtProblems_);
    layout->addLayout(buttons);
    // Must come after lblRulesInForce_ and cmdRemove_ are made, since it sets both.
    showRulesInForce();
    cmdApply->setFocus();  // what the window is opened for, rather than an empty list of problems
}

void HouseRulesDialog::showRulesInForce() {
    lblRulesInForce_->setText(RulesInForceText(campaign_));
    // Remove has something to do only while house rules are in force.
    try {
        cmdRemove_->setEnabled(rules::ReadRulesInForce(campaign_.database()).houseRules);
    } catch (const std::exception&) {
        // With the state unknown, Remove stays available; removeSet reads the rules again before
        // it does anything.
        cmdRemove_->setEnabled(true);
    }
}

// Replaces what an earlier attempt left in the box. The lead is the first line and each problem
// starts a new one, so two problems make three lines.
void HouseRulesDialog::showProblems(const QString& lead, const QStringList& problems) {
    txtProblems_->setPlainText(lead + "\n" + problems.join("\n"));
    // No message box tells of a refusal: the focus goes to the problems, so a screen reader
    // reads them out and the keys scroll through them.
    txtProblems_->setFocus();
}

// A cancelled folder choice comes back empty and leaves everything as it was, earlier problems
// included.
void HouseRulesDialog::applySet() {
    const QString folder = ui::AskFolder(this, "Choose the Folder of a House-Rules Set", QDir::homePath());
    if (folder.isEmpty()) return;
    try {
        rules::ApplyHouseRulesFolder(campaign_.database(), QDir(folder).absolutePath().toStdString());
        // Reached only when applying did not throw. The problems of a set refused earlier would
        // otherwise stand beside rules that are now in force.
        txtProblems_->clear();
        showRulesInForce();
        ui::ShowMessage(this, lblRulesInForce_->text(), kTitle);
    } catch (const rules::HouseRulesError& error) {
        // The label and Remove are not refreshed here: a refused set leaves the rules in force as
        // they were.
        showProblems("The house rules in " + folder + " were refused; nothing was changed:", ProblemLines(error));
    } catch (const std::exception& error) {
        ui::ShowFailure(this, "The house rules could not be applied.", error);
    }
}

void HouseRulesDialog::removeSet() {
    const rules::RulesInForce before = rules::ReadRulesInForce(campaign_.database());
    // The button may be enabled without house rules in force, because a failed read enables it
    // too.
    if (!before.houseRules) {
        ui::ShowMessage(this, "No house rules are in force; the shipped rules are.", kTitle);
        return;
    }
    // The question names the set to be given up: houseName "Old Ways" and houseVersion "1.2" read
    // as "Old Ways 1.2". No is the default, so a stray Enter keeps the house rules.
    if (!ui::AskYesNo(this,
                      "Put the shipped rules back in force instead of the house rules " +
                          QString::fromStdString(before.houseName + " " + before.houseVersion) + "?",
                      kTitle, ui::DefaultAnswer::No))
        return;
    try {
        rules::RemoveHouseRules(campaign_.database());
        txtProblems_->clear();
        showRulesInForce();
    } catch (const rules::HouseRulesError& error) {
        // Putting the shipped rules back can be refused as well, and its problems are listed in
        // the same way as those of a set.
        showProblems("The house rules stay in force; nothing was changed:", ProblemLines(error));
    } catch (const std::exception& error) {
        ui::ShowFailure(this, "The shipped rules could not be put back.", error);
    }
}

}  // namespace varnholt::app
