#include "wizard/frm_languages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "shared_windows/skill_browser.h"
#include "ui/dialog_buttons.h"
#include "ui/fonts.h"
#include "ui/labels.h"
#include "ui/message_box.h"
#include "ui/window_services.h"
#include "wizard/wizard_flow.h"

namespace varnholt::wizard {

namespace {

// The heading over the language lines. Its text is the caption with its blanks; it is drawn
// with each word over its column of the fixed-pitch lines, which proportional blanks miss.
class ColumnHeading : public QLabel {
public:
    using QLabel::QLabel;

    // The words take the size of the fixed-pitch font, so a large desktop font does not run
    // them into each other.
    void setColumns(const QFont& fixed, std::vector<std::pair<int, QString>> words) {
        charWidth_ = QFontMetricsF(fixed).horizontalAdvance(QLatin1Char('0'));
        QFont heading = font();
        heading.setPointSizeF(fixed.pointSizeF());
        setFont(heading);
        words_ = std::move(words);
        updateGeometry();
    }

    QSize sizeHint() const override {
        if (words_.empty()) return QLabel::sizeHint();
        const auto& [column, word] = words_.back();
        return {indent() + static_cast<int>(column * charWidth_) + fontMetrics().horizontalAdvance(word) + 2,
                fontMetrics().height()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (words_.empty()) return QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const int baseline = (height() - fontMetrics().height()) / 2 + fontMetrics().ascent();
        for (const auto& [column, word] : words_)
            painter.drawText(indent() + static_cast<int>(column * charWidth_), baseline, word);
    }

private:
    double charWidth_ = 0;
    std::vector<std::pair<int, QString>> words_;
};

}  // namespace

frmLanguages::frmLanguages(model::Character& character, QWidget* parent)
    : QDialog(parent), character_(character), allocation_(character) {
    setObjectName(QStringLiteral("frmLanguages"));
    setWindowTitle(QStringLiteral("Allocate Adolescence Language Ranks"));

    auto* layout = new QVBoxLayout(this);
    auto* label1 = new QLabel(
        QStringLiteral("Select the language skill you wish to modify, then adjust using the '-' and '+' buttons."),
        this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setWordWrap(true);
    layout->addWidget(label1);

    auto* label2 =
        new ColumnHeading(QStringLiteral("Language") + QString(48, QLatin1Char(' ')) + QStringLiteral("Ranks") +
                              QString(4, QLatin1Char(' ')) + QStringLiteral("Maximum"),
                          this);
    label2->setObjectName(QStringLiteral("Label2"));
    layout->addWidget(label2);

    lstLanguages_ = new QListWidget(this);
    lstLanguages_->setObjectName(QStringLiteral("lstLanguages"));
    lstLanguages_->setAccessibleName(QStringLiteral("Languages"));
    lstLanguages_->setFont(ui::FixedPitchFont());
    lstLanguages_->setSelectionMode(QAbstractItemView::SingleSelection);
    const QFontMetrics fixedMetrics(lstLanguages_->font());
    lstLanguages_->setMinimumWidth(fixedMetrics.horizontalAdvance(QString(44, QLatin1Char('0'))) + 24);
    lstLanguages_->setMinimumHeight(fixedMetrics.lineSpacing() * 10);
    label2->setBuddy(lstLanguages_);
    label2->setIndent(lstLanguages_->frameWidth() + 3);
    label2->setColumns(
        ui::FixedPitchFont(),
        {{0, QStringLiteral("Language")}, {28, QStringLiteral("Ranks")}, {35, QStringLiteral("Maximum")}});
    layout->addWidget(lstLanguages_);
    for (int j : allocation_.listOrder()) {
        auto* item = new QListWidgetItem(QString::fromStdString(allocation_.line(j)), lstLanguages_);
        item->setData(Qt::UserRole, j);
    }

    auto* controls = new QHBoxLayout;
    auto* lblRanksRemaining = new QLabel(QStringLiteral("Ranks Remaining:"), this);
    lblRanksRemaining->setObjectName(QStringLiteral("lblRanksRemaining"));
    lblNumRanksLeft_ = ui::MakePoolCountLabel(QStringLiteral("lblNumRanksLeft"), *lblRanksRemaining, this);
    auto* cmdLangDown = new QPushButton(QStringLiteral("-"), this);
    cmdLangDown->setObjectName(QStringLiteral("cmdLangDown"));
    cmdLangDown->setAccessibleName(QStringLiteral("Take back a language rank"));
    auto* cmdLangUp = new QPushButton(QStringLiteral("+"), this);
    cmdLangUp->setObjectName(QStringLiteral("cmdLangUp"));
    cmdLangUp->setAccessibleName(QStringLiteral("Add a language rank"));
    for (QPushButton* button : {cmdLangDown, cmdLangUp}) {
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

    showRanksLeft();
    ui::PrepareDialog(*this);
}

void frmLanguages::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui::CenterForm(*this);
}

void frmLanguages::showRanksLeft() { lblNumRanksLeft_->setText(QString::number(allocation_.ranksLeft())); }

void frmLanguages::adjust(bool up) {
    QListWidgetItem* item = lstLanguages_->currentItem();
    if (!item || !item->isSelected()) return;
    const int j = item->data(Qt::UserRole).toInt();
    if (!(up ? allocation_.plus(j) : allocation_.minus(j))) return;
    item->setText(QString::fromStdString(allocation_.line(j)));
    lstLanguages_->setCurrentItem(item);
    showRanksLeft();
}

void frmLanguages::onOK() {
    if (allocation_.asksBeforeWriting() && !ui::AskYesNo(this, QString::fromLatin1(model::kRanksLeftQuestion),
                                                         QString::fromLatin1(model::kRanksLeftTitle)))
        return;
    allocation_.write(character_);
    accept();
}

void ShowLanguages(model::Character& character, QWidget* parent) {
    frmLanguages window(character, parent);
    window.exec();
}

}  // namespace varnholt::wizard
