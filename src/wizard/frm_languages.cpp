/*
 * Lets the player move ranks between a pool and a list of languages, working on a
 * LanguageAllocation built from the character. The constructor turns each index of listOrder()
 * into a list item that carries this index. A press of '+' or '-' goes through adjust(), which
 * takes the index from the current item, asks the allocation for the change and redraws that line
 * and the count of ranks left. The character is written in onOK(), just before the window accepts.
 */
#include "wizard/frm_languages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared_windows/skill_browser.h"
#include "ui/column_heading.h"
#include "ui/dialog_buttons.h"
#include "ui/fonts.h"
#include "ui/labels.h"
#include "ui/message_box.h"

namespace varnholt::wizard {

// No Cancel and no close box: Esc and a close request do nothing, so an allocation (and, from
// Extra Languages, the option spent on it) is never lost to a key press or a close.
frmLanguages::frmLanguages(model::Character& character, QWidget* parent)
    : DialogBase(parent, ui::Frame::NoCloseBox, ui::Leaving::Ignored), character_(character), allocation_(character) {
    setObjectName(QStringLiteral("frmLanguages"));
    setWindowTitle(QStringLiteral("Allocate Adolescence Language Ranks"));

    auto* layout = new QVBoxLayout(this);
    auto* label1 = new QLabel(
        QStringLiteral("Select the language skill you wish to modify, then adjust using the '-' and '+' buttons."),
        this);
    label1->setTextFormat(Qt::PlainText);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    layout->addWidget(label1);

    auto* label2 =
        new ui::ColumnHeading(QStringLiteral("Language") + QString(48, QLatin1Char(' ')) + QStringLiteral("Ranks") +
                                  QString(4, QLatin1Char(' ')) + QStringLiteral("Maximum"),
                              ui::FixedPitchFont(), this);
    label2->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(label2);

    lstLanguages_ = new QListWidget(this);
    lstLanguages_->setObjectName(QStringLiteral("lstLanguages"));
    lstLanguages_->setAccessibleName(QStringLiteral("Languages"));
    lstLanguages_->setFont(ui::FixedPitchFont());
    lstLanguages_->setSelectionMode(QAbstractItemView::SingleSelection);
    const QFontMetrics fixedMetrics(lstLanguages_->font());
    // In a fixed-pitch font a '0' is as wide as any other letter, so the minimum width is 44 text
    // columns plus 24 pixels, and the minimum height is ten lines.
    lstLanguages_->setMinimumWidth(fixedMetrics.horizontalAdvance(QString(44, QLatin1Char('0'))) + 24);
    lstLanguages_->setMinimumHeight(fixedMetrics.lineSpacing() * 10);
    label2->setBuddy(lstLanguages_);
    // The list draws its lines inside its frame, so the heading is indented by the frame's width
    // and 3 pixels more to stand over the text below it.
    label2->setIndent(lstLanguages_->frameWidth() + 3);
    label2->setWords({{0, QStringLiteral("Language")}, {28, QStringLiteral("Ranks")}, {35, QStringLiteral("Maximum")}});
    layout->addWidget(lstLanguages_);
    // An item's row need not equal its index in the allocation, so the index is stored with the
    // item. If the order were 2, 0, 1, row 0 would hold 2, and '+' on that row would call plus(2).
    for (int j : allocation_.listOrder()) {
        auto* item = new QListWidgetItem(QString::fromStdString(allocation_.line(j)), lstLanguages_);
        item->setData(Qt::UserRole, j);
        item->setData(Qt::AccessibleTextRole, QString::fromStdString(allocation_.reading(j)));
    }

    auto* controls = new QHBoxLayout;
    auto* lblRanksRemaining = new QLabel(QStringLiteral("Ranks Remaining:"), this);
    lblRanksRemaining->setTextFormat(Qt::PlainText);
    lblRanksRemaining->setObjectName(QStringLiteral("lblRanksRemaining"));
    lblNumRanksLeft_ = ui::MakePoolCountLabel(QStringLiteral("lblNumRanksLeft"), *lblRanksRemaining, this);
    auto* cmdLangDown = new QPushButton(QStringLiteral("-"), this);
    cmdLangDown->setObjectName(QStringLiteral("cmdLangDown"));
    cmdLangDown->setAccessibleName(QStringLiteral("Take back a language rank"));
    auto* cmdLangUp = new QPushButton(QStringLiteral("+"), this);
    cmdLangUp->setObjectName(QStringLiteral("cmdLangUp"));
    cmdLangUp->setAccessibleName(QStringLiteral("Add a language rank"));
    for (QPushButton* button : {cmdLangDown, cmdLangUp}) {
        // Push buttons in a dialog are auto-default unless told otherwise. Enter on a focused '+'
        // or '-' would then press that button instead of OK.
        button->setAutoDefault(false);
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 16);
    }
    cmdOK_ = ui::MakeDefaultButton(QStringLiteral("&OK"), QStringLiteral("cmdOK"), this);
    controls->addWidget(lblRanksRemaining);
    controls->addWidget(lblNumRanksLeft_);
    controls->addStretch(1);
    controls->addWidget(cmdLangDown);
    controls->addWidget(cmdLangUp);
    controls->addSpacing(16);
    controls->addWidget(cmdOK_);
    layout->addLayout(controls);

    connect(cmdLangUp, &QPushButton::clicked, this, [this] { adjust(true); });
    connect(cmdLangDown, &QPushButton::clicked, this, [this] { adjust(false); });
    connect(cmdOK_, &QPushButton::clicked, this, &frmLanguages::onOK);
    // The buttons name the language they act on, so a screen reader on "+" hears which one.
    connect(lstLanguages_, &QListWidget::currentItemChanged, this,
            [this, cmdLangUp, cmdLangDown](QListWidgetItem* item) {
                // With no current item the name stays empty, and both buttons fall back to their
                // general names.
                const QString name =
                    item ? QString::fromStdString(
                               allocation_.rows()[static_cast<size_t>(item->data(Qt::UserRole).toInt())].name)
                         : QString();
                cmdLangUp->setAccessibleName(name.isEmpty() ? QStringLiteral("Add a language rank")
                                                            : QStringLiteral("Add a rank of ") + name);
                cmdLangDown->setAccessibleName(name.isEmpty() ? QStringLiteral("Take back a language rank")
                                                              : QStringLiteral("Take back a rank of ") + name);
            });

    // The first display of the count; after this, adjust() renews it with each change made.
    showRanksLeft();
}

void frmLanguages::showRanksLeft() { lblNumRanksLeft_->setText(QString::number(allocation_.ranksLeft())); }

// Moves one rank to or from the current language. The allocation decides whether the change is
// possible; when it refuses, the window stays as it was.
void frmLanguages::adjust(bool up) {
    QListWidgetItem* item = lstLanguages_->currentItem();
    // Qt keeps the current item apart from the selected one: Ctrl+click can deselect a line that
    // stays current. The buttons act on a line only when it is both, so no unmarked language
    // changes.
    if (!item || !item->isSelected()) return;
    const int j = item->data(Qt::UserRole).toInt();
    if (!(up ? allocation_.plus(j) : allocation_.minus(j))) return;
    // The visible line and the text for screen readers are separate item data, so both are renewed
    // after a change; otherwise a reader would go on speaking the old text.
    item->setText(QString::fromStdString(allocation_.line(j)));
    item->setData(Qt::AccessibleTextRole, QString::fromStdString(allocation_.reading(j)));
    lstLanguages_->setCurrentItem(item);
    showRanksLeft();
}

void frmLanguages::onOK() {
    // The question is put only when the allocation asks for it. Answering No returns before
    // anything is written, and the window stays open with its ranks as allocated.
    if (allocation_.asksBeforeWriting() && !ui::AskYesNo(this, QString::fromLatin1(model::kRanksLeftQuestion),
                                                         QString::fromLatin1(model::kRanksLeftTitle)))
        return;
    // Written before accept(), so the character already holds the ranks when exec() returns to the
    // caller.
    allocation_.write(character_);
    accept();
}

void ShowLanguages(model::Character& character, QWidget* parent) {
    frmLanguages window(character, parent);
    window.exec();
}

}  // namespace varnholt::wizard
