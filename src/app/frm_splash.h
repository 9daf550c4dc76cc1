#pragma once
// The start-up window: title picture, version and notices, and OK, which opens the roster.
// Shown modally by RunApplication before the roster; accepted means "go on".

#include <QDialog>

class QPushButton;

namespace varnholt::app {

class frmSplash : public QDialog {
public:
    explicit frmSplash(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Esc does nothing: the splash has no cancel button, only OK.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* cmdOK_;
};

}  // namespace varnholt::app
