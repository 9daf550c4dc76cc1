#include "wizard/frm_progress.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>

namespace varnholt::wizard {

// A single border without caption buttons; no way to close it but construction's own close. Its
// phases show it again, each time centred.
frmProgress::frmProgress(QWidget* parent) : DialogBase(parent, ui::Frame::NoCaption, ui::Leaving::Ignored) {
    setObjectName("frmProgress");
    setWindowTitle(QString());
    setAccessibleName("Please wait...");  // what screen readers call the captionless window

    auto* Label1 = new QLabel("Please wait...", this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    lblProgress_ = new QLabel("Reading XXXXXXX", this);
    lblProgress_->setTextFormat(Qt::PlainText);
    lblProgress_->setObjectName("lblProgress");
    lblProgress_->setAlignment(Qt::AlignCenter);
    progReading_ = new QProgressBar(this);
    progReading_->setObjectName("progReading");
    progReading_->setTextVisible(false);
    progReading_->setMinimumWidth(320);
    progReading_->setAccessibleName("Reading progress");
    auto* Label4 = new QLabel("0%", this);
    Label4->setTextFormat(Qt::PlainText);
    Label4->setObjectName("Label4");
    auto* Label2 = new QLabel("100%", this);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setObjectName("Label2");

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(lblProgress_, 1, 0, 1, 2);
    layout->addWidget(progReading_, 2, 0, 1, 2);
    layout->addWidget(Label4, 3, 0, Qt::AlignLeft);
    layout->addWidget(Label2, 3, 1, Qt::AlignRight);
}

void frmProgress::beginPhase(const QString& caption, int maximum) {
    if (isVisible()) hide();
    lblProgress_->setText(caption);
    progReading_->setRange(0, maximum > 0 ? maximum : 1);
    progReading_->setValue(0);
    show();
    raise();
    // Let the window be mapped once, then paint it now: the reading that follows does not yield.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void frmProgress::setProgress(int value) {
    progReading_->setValue(value);
    progReading_->repaint();
}

}  // namespace varnholt::wizard
