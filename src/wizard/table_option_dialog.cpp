/*
 * Shows a fixed table as a list with the current row's text below it, and takes one row for the
 * character on OK. In Choose mode the player's selection drives the text; in Roll mode roll sets
 * both, and the list is disabled. Either way the list's selection is the one record of the current
 * row, which take reads back through selectedRow. Nothing is spent before take, so re-rolling only
 * changes the selection.
 */
#include "wizard/table_option_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialog_buttons.h"
#include "ui/message_box.h"

namespace varnholt::wizard {

TableOptionDialog::TableOptionDialog(model::Character& character, model::OptionTable kind, model::TableMode mode,
                                     const Texts& texts, QWidget* parent)
    : DialogBase(parent, ui::Frame::NoCloseBox),
      character_(character),
      kind_(kind),
      table_(model::OptionTableRows(kind)),
      mode_(mode),
      nothingSelectedMessage_(texts.nothingSelectedMessage) {
    setObjectName(texts.windowName);
    setWindowTitle(texts.caption);
    const bool rolling = mode == model::TableMode::Roll;

    list_ = new QListWidget(this);
    list_->setObjectName(texts.listName);
    list_->setAccessibleName(texts.caption);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setWordWrap(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setMinimumSize(640, 300);
    for (size_t i = 0; i < table_.size(); ++i) {
        // The list owns the item. Its stored number is the index in table_, which links a
        // selection back to its row.
        auto* item = new QListWidgetItem(QString::fromUtf8(table_[i].Text), list_);
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
    list_->setEnabled(!rolling);
    if (rolling) {
        // The player cannot change the rolled row, but the table is still what the roll is read
        // from: the disabled list keeps the normal colours, so its texts stay readable.
        QPalette readable = list_->palette();
        for (const QPalette::ColorRole role :
             {QPalette::Text, QPalette::Base, QPalette::Highlight, QPalette::HighlightedText})
            readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
        list_->setPalette(readable);
    }

    auto* lblInstructions = new QLabel(rolling ? QString("Result:") : texts.chooseInstruction, this);
    lblInstructions->setTextFormat(Qt::PlainText);
    lblInstructions->setObjectName("lblInstructions");
    textBox_ = new QPlainTextEdit(this);
    textBox_->setObjectName(texts.textBoxName);
    textBox_->setReadOnly(true);
    textBox_->setTabChangesFocus(true);
    // The height is fixed, so the window does not resize with the text: at a line spacing of 16
    // pixels it is 16 * 3 + 12 = 60. Longer texts scroll.
    textBox_->setFixedHeight(textBox_->fontMetrics().lineSpacing() * 3 + 12);
    lblInstructions->setBuddy(textBox_);

    auto* cmdOK = ui::MakeDefaultButton("&OK", "cmdOK", this);
    auto* cmdRedo = ui::MakeButton("&Re-roll", "cmdRedo", this);
    cmdRedo->setVisible(rolling);
    auto* cmdCancel = ui::MakeButton("&Cancel", "cmdCancel", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdRedo);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(lblInstructions);
    layout->addWidget(textBox_);
    layout->addLayout(buttons);

    // In Roll mode the selection is changed by roll, which shows the text itself, so the signal is
    // ignored there.
    connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
        if (mode_ == model::TableMode::Choose) showRow(selectedRow());
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { take(); });
    connect(cmdRedo, &QPushButton::clicked, this, [this] { roll(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });

    // Comes last because roll needs the filled list and the text box.
    if (rolling) roll();
}

int TableOptionDialog::selectedRow() const {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    return selected.isEmpty() ? -1 : selected.front()->data(Qt::UserRole).toInt();
}

// Disabling the list blocks only the player's input, so the row can still be made current here.
// That also selects it, which take depends on.
void TableOptionDialog::roll() {
    const int row = model::RollTableRow(table_);
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem* item = list_->item(i);
        if (item->data(Qt::UserRole).toInt() == row) {
            list_->setCurrentItem(item);
            list_->scrollToItem(item);
        }
    }
    showRow(row);
}

void TableOptionDialog::showRow(int row) {
    // Covers the -1 that selectedRow gives when nothing is selected; the text box then keeps its
    // previous text.
    if (row < 0 || row >= static_cast<int>(table_.size())) return;
    textBox_->setPlainText(QString::fromUtf8(table_[static_cast<size_t>(row)].Text));
}

// OK closes the dialog in every case. Without a row it does so as rejected, after the message;
// with one, the result of TakeTableRow decides between accepted and rejected.
void TableOptionDialog::take() {
    if (selectedRow() < 0) {
        ui::ShowMessage(this, nothingSelectedMessage_);
        reject();
        return;
    }
    if (model::TakeTableRow(character_, kind_, mode_, selectedRow())) {
        accept();
    } else {
        reject();
    }
}

}  // namespace varnholt::wizard
