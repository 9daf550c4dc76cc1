#pragma once
// The start-up window: title picture, version and notices, and OK, which opens the roster.
// Shown modally by RunApplication before the roster; accepted means "go on".

#include "ui/dialog_base.h"

class QPushButton;

namespace varnholt::app {

class frmSplash : public ui::DialogBase {
    Q_OBJECT
public:
    explicit frmSplash(QWidget* parent = nullptr);

protected:
    // OK takes the focus: Enter opens the roster.
    void firstShown() override;
    void paintEvent(QPaintEvent* event) override;
    // Esc does nothing: the splash has no cancel button, only OK. Closing it ends the program.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* cmdOK_;
};

}  // namespace varnholt::app
