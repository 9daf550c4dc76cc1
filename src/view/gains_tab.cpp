/*
 * Builds the tab's widgets once and fills them from the character in refresh, which the
 * constructor calls as its last step. The three lists only show the character: refresh empties and
 * rebuilds them. The notes run both ways: typing goes through the textChanged handler into
 * character_.Notes, and refresh puts character_.Notes back into the box. Both directions compare
 * the two texts first, so an unchanged text is neither stored nor set again. The character is held
 * by reference and must outlive the tab.
 */
#include "view/gains_tab.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <utility>

#include "model/character_gains.h"
#include "model/trait_bonuses.h"
#include "ui/labels.h"

namespace varnholt::view {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QListWidget* MakeList(const QString& name, const QString& accessibleName, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    // Wrapping goes with the missing horizontal bar: a long effect text flows onto further lines
    // instead of running out of reach at the right edge.
    list->setWordWrap(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSpacing(2);  // entries of several lines stand apart
    return list;
}

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
    QLabel* label = ui::MakeLabel(text, QString(), parent);
    // The buddy is what the & in a caption acts on: the shortcut of "&Money:" moves the focus to
    // lstMoney_.
    label->setBuddy(buddy);
    return label;
}

}  // namespace

GainsTab::GainsTab(model::Character& character, std::function<void()> notesEdited, QWidget* parent)
    : QWidget(parent), character_(character), notesEdited_(std::move(notesEdited)) {
    setObjectName(QStringLiteral("tabGains"));
    lstTraits_ = MakeList(QStringLiteral("lstTraits"), QStringLiteral("Talents and flaws"), this);
    lblMoneyTotal_ = ui::MakeLabel(QString(), QStringLiteral("lblMoneyTotal"), this);
    lstMoney_ = MakeList(QStringLiteral("lstMoney"), QStringLiteral("Money"), this);
    lstItems_ = MakeList(QStringLiteral("lstItems"), QStringLiteral("Items"), this);
    txtNotes_ = new QPlainTextEdit(this);
    txtNotes_->setObjectName(QStringLiteral("txtNotes"));
    txtNotes_->setAccessibleName(QStringLiteral("Notes"));
    // Tab moves on to the next widget instead of typing a tab character, so the keyboard can leave
    // the box.
    txtNotes_->setTabChangesFocus(true);
    txtNotes_->setPlaceholderText(QStringLiteral("Appearance, background story, things bought in play ..."));

    auto* layout = new QGridLayout(this);
    layout->addWidget(Caption(QStringLiteral("Talents and &flaws:"), lstTraits_, this), 0, 0);
    // Spans rows 1 to 3, beside the money list (row 1), the items caption (row 2) and the items
    // list (row 3).
    layout->addWidget(lstTraits_, 1, 0, 3, 1);
    layout->addWidget(Caption(QStringLiteral("&Money:"), lstMoney_, this), 0, 1);
    layout->addWidget(lblMoneyTotal_, 0, 2);
    layout->addWidget(lstMoney_, 1, 1, 1, 2);
    layout->addWidget(Caption(QStringLiteral("&Items:"), lstItems_, this), 2, 1);
    layout->addWidget(lstItems_, 3, 1, 1, 2);
    layout->addWidget(Caption(QStringLiteral("N&otes:"), txtNotes_, this), 4, 0);
    layout->addWidget(txtNotes_, 5, 0, 1, 3);
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(1, 1);
    layout->setRowStretch(3, 1);
    layout->setRowStretch(5, 1);

    connect(txtNotes_, &QPlainTextEdit::textChanged, this, [this] {
        const std::string notes = txtNotes_->toPlainText().toStdString();
        // textChanged also fires when refresh sets the text. A text that reads back as stored ends
        // here, so filling the box does not report an edit.
        if (notes == character_.Notes) return;
        character_.Notes = notes;
        // An empty std::function throws when called, hence the test. The notes are stored first,
        // so the callback already sees the new text.
        if (notesEdited_) notesEdited_();
    });
    refresh();
}

void GainsTab::refresh() {
    lstTraits_->clear();
    for (const model::TraitRecord& trait : character_.Traits) {
        QString text = Q(model::TraitHeading(trait)) + "\n" + Q(trait.Effect);
        // The bonuses are tested before they are dereferenced: an effect that yields none gets the
        // "Not counted" line instead.
        if (const auto bonuses = model::PlainTraitBonuses(character_, trait.Effect))
            text += "\nCounted in the figures: " + Q(model::TraitBonusText(*bonuses));
        else
            text += "\nNot counted in the figures: play it at the table.";
        lstTraits_->addItem(text);
    }
    if (character_.Traits.empty()) lstTraits_->addItem(QStringLiteral("None"));
    lblMoneyTotal_->setText(QStringLiteral("Total: ") + Q(model::MoneyTotalText(character_)));
    // The total beside the caption is no stop for Tab: the list, which is, reads it out too.
    lstMoney_->setAccessibleDescription(lblMoneyTotal_->text());
    lstMoney_->clear();
    for (const model::MoneyRecord& money : character_.Money)
        lstMoney_->addItem(Q(model::MoneyAmountText(money) + " (" + model::GainSourceText(money.Source) + ")"));
    lstItems_->clear();
    for (const model::ItemRecord& item : character_.Items)
        lstItems_->addItem(Q(item.Description + " (" + model::GainSourceText(item.Source) + ")"));
    if (character_.Items.empty()) lstItems_->addItem(QStringLiteral("None"));
    // Setting the text would reset the cursor and the undo history, so a refresh while the player
    // is writing leaves an equal text alone.
    if (txtNotes_->toPlainText().toStdString() != character_.Notes) txtNotes_->setPlainText(Q(character_.Notes));
}

}  // namespace varnholt::view
