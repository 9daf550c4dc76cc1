/*
 * Builds a frameless start-up dialog from labels and one OK button, and paints its own background
 * under them. OK is the only control wired here, and it accepts the dialog. The window's size
 * drives the painting: sky, ridge and frame are computed from it at each paint, so they fit
 * whatever size the layout settles on.
 */
#include "app/frm_splash.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialog_buttons.h"

namespace varnholt::app {

// No caption and no control box: a bare window that draws its own frame.
frmSplash::frmSplash(QWidget* parent) : DialogBase(parent, ui::Frame::Frameless) {
    setObjectName("frmSplash");
    setWindowTitle(QString());
    setAccessibleName("Varnholt");  // what screen readers call the captionless window

    auto* title = new QLabel("Varnholt", this);
    title->setTextFormat(Qt::PlainText);
    title->setObjectName("lblTitle");
    QFont titleFont("Times New Roman", 36, QFont::Bold);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);

    // The version is joined to the text at compile time, so VARNHOLT_VERSION must be a string
    // literal.
    auto* lblVersion = new QLabel("Varnholt v" VARNHOLT_VERSION, this);
    lblVersion->setTextFormat(Qt::PlainText);
    lblVersion->setObjectName("lblVersion");
    lblVersion->setAlignment(Qt::AlignCenter);

    auto* Label1 = new QLabel("Character generation and advancement\nfor tabletop fantasy role-playing.", this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);

    auto* Label2 =
        new QLabel("Free software: you may copy and share it.\nThe rules content is original to Varnholt.", this);
    Label2->setObjectName("Label2");
    Label2->setAlignment(Qt::AlignCenter);

    cmdOK_ = ui::MakeDefaultButton("OK", "cmdOK", this);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

    // The labels lie on the dark painted sky, so their text is made light. Only the text role
    // changes; the rest of each palette stays as it was.
    for (QLabel* label : {title, lblVersion, Label1, Label2}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(250, 240, 215));
        label->setPalette(palette);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 32, 40, 24);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(lblVersion);
    layout->addSpacing(18);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addSpacing(12);
    layout->addWidget(cmdOK_, 0, Qt::AlignCenter);

    setMinimumSize(420, 300);
}

void frmSplash::firstShown() { cmdOK_->setFocus(); }

// QDialog would reject the dialog on Esc, so that key is accepted here and goes no further. Other
// keys, Enter among them, must still reach the base class.
void frmSplash::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    DialogBase::keyPressEvent(event);
}

// The background picture: a dusk sky over a dark ridge, framed.
void frmSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0.0, QColor(28, 36, 72));
    sky.setColorAt(0.7, QColor(120, 70, 60));
    sky.setColorAt(1.0, QColor(40, 28, 24));
    painter.fillRect(rect(), sky);
    // Integer fractions of the window's size: at 420 by 300 the ridge starts at (0, 225), rises to
    // (84, 200) and peaks at (210, 187).
    QPolygon ridge;
    ridge << QPoint(0, height()) << QPoint(0, height() * 3 / 4) << QPoint(width() / 5, height() * 2 / 3)
          << QPoint(width() / 3, height() * 3 / 4) << QPoint(width() / 2, height() * 5 / 8)
          << QPoint(width() * 3 / 4, height() * 3 / 4) << QPoint(width(), height() * 2 / 3)
          << QPoint(width(), height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 16, 18, 200));
    painter.drawPolygon(ridge);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(200, 170, 110), 3));
    // The pen is 3 pixels wide and centred on the outline. At 420 by 300 the rectangle is 417 by
    // 297 from (1, 1), so the stroke just reaches the window's edges without being cut off.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

}  // namespace varnholt::app
