#include "ui/window_services.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QWidget>

#include "ui/message_box.h"

namespace varnholt::ui {

int CaptionWidth(const QString& title) {
    const QFont caption = QApplication::font("QMdiSubWindowTitleBar");
    return QFontMetrics(caption).horizontalAdvance(title) * 6 / 5 + 120;
}

void CenterForm(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = window.frameGeometry().size();
    const double left = area.left() + (area.width() - size.width()) / 2.0;
    const double top = area.top() + (area.height() - size.height()) / 2.0;
    window.move(static_cast<int>(left), static_cast<int>(top));
}

QSize RoomOnScreen(const QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // A title bar in the caption font with some margin, and thin borders.
    const int titleBar = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).height() + 16;
    return screen->availableGeometry().size() - QSize(12, titleBar + 6);
}

bool ConfirmExitGeneration(QDialog& wizardWindow) {
    // No is the default: Enter pressed at the wrong moment keeps the character being made.
    if (!AskYesNo(&wizardWindow, "Exit character generation?", "Varnholt", DefaultAnswer::No)) return false;
    // Close through the base class: a window whose own reject() asks this question would
    // otherwise ask again without end.
    wizardWindow.QDialog::done(QDialog::Rejected);
    return true;
}

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace varnholt::ui
