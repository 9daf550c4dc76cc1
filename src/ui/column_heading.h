#pragma once
// The heading over a fixed-pitch list: each word is drawn over its character column of the
// list's lines, which proportional blanks in a plain label miss. Its text stays the whole
// caption, which screen readers and the window's layout read.

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>
#include <vector>

namespace varnholt::ui {

class ColumnHeading : public QLabel {
    Q_OBJECT
public:
    // One word of the heading: its column (in characters of the list's font, fractions allowed),
    // its row (0 the top one) and whether it is drawn in italics.
    struct Word {
        double column;
        QString text;
        int row = 0;
        bool italic = false;
    };

    // caption is the text the label holds; listFont the list's fixed-pitch font.
    ColumnHeading(const QString& caption, const QFont& listFont, QWidget* parent);

    // The words and where they go. pointSizeOffset sizes the words' font against the list's (a
    // point smaller keeps close headings apart whatever the desktop font).
    void setWords(std::vector<Word> words, double pointSizeOffset = 0);
    // The width of the list's lines the heading spans, in characters (its minimum width).
    void setLineWidth(int characters);

    // Where each word is drawn, in the heading's coordinates (for layout checks).
    std::vector<QRect> wordRects() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont wordFont(const Word& word) const;
    int rowCount() const;

    double charWidth_;
    int lineWidth_ = 0;
    std::vector<Word> words_;
};

}  // namespace varnholt::ui
