#pragma once
// The progress window shown while construction reads the rules: a phase caption and a bar.
// Owned by CatalogueDialogs; shown without being modal and repainted explicitly.

#include "ui/dialog_base.h"

class QLabel;
class QProgressBar;

namespace varnholt::wizard {

class frmProgress : public ui::DialogBase {
    Q_OBJECT
public:
    explicit frmProgress(QWidget* parent = nullptr);

    // Hides the window if shown, sets the caption and the bar (0 of maximum), shows and repaints it.
    void beginPhase(const QString& caption, int maximum);
    // Moves the bar and repaints it at once (the reading does not yield to the event loop).
    void setProgress(int value);

private:
    QLabel* lblProgress_;
    QProgressBar* progReading_;
};

}  // namespace varnholt::wizard
