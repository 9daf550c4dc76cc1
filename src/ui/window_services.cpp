#include "ui/window_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include "ui/message_box.h"

namespace varnholt::ui {

void CenterForm(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QSize size = window.frameGeometry().size();
    const double left = area.left() + (area.width() - size.width()) / 2.0;
    const double top = area.top() + (area.height() - size.height()) / 2.0;
    window.move(static_cast<int>(left), static_cast<int>(top));
}

bool CenterOnFirstShow(QWidget& window, bool& centred) {
    if (centred) return false;
    CenterForm(window);
    centred = true;
    return true;
}

bool EscapeClicks(const QKeyEvent& event, QAbstractButton& button) {
    if (event.key() != Qt::Key_Escape || event.modifiers() != Qt::NoModifier) return false;
    button.click();
    return true;
}

void PrepareDialog(QDialog& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    dialog.setSizeGripEnabled(false);
    dialog.adjustSize();
    // Wide enough for the caption and the title bar's buttons, so the caption is never cut.
    const QFont caption = QApplication::font("QMdiSubWindowTitleBar");
    const int captionWidth = QFontMetrics(caption).horizontalAdvance(dialog.windowTitle()) * 6 / 5 + 120;
    dialog.setFixedSize(dialog.sizeHint().expandedTo(dialog.size()).expandedTo(QSize(captionWidth, 0)));
}

void PrepareDialogWithoutCloseBox(QDialog& dialog) {
    PrepareDialog(dialog);
    dialog.setWindowFlag(Qt::WindowCloseButtonHint, false);
}

void PrepareDialogWithoutControlBox(QDialog& dialog) {
    PrepareDialogWithoutCloseBox(dialog);
    dialog.setWindowFlag(Qt::WindowSystemMenuHint, false);
}

bool ConfirmExitGeneration(QDialog& wizardWindow) {
    if (!AskYesNo(&wizardWindow, "Exit character generation?", "Varnholt")) return false;
    // Close through the base class: a window whose own reject() asks this question (for Esc
    // and the close box) would otherwise ask again without end.
    wizardWindow.QDialog::done(QDialog::Rejected);
    return true;
}

WaitCursor::WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

}  // namespace varnholt::ui
