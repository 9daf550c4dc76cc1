// The keyboard's order in every window: Tab pressed from the first focus walks the controls in the
// order the window is read (top to bottom, left to right) and comes back to the first, and the
// first focus is drawn at once, before any Tab; and Enter is never the window's Cancel.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTest>
#include <memory>

#include "support/every_window.h"
#include "support/window_test.h"

using namespace varnholt;
using varnholt::testing::EveryWindow;
using varnholt::testing::Opened;

namespace {

// The focus as Tab moves it, from the first focus until it comes back there.
QStringList TabOrder(QWidget& window) {
    // Each name is added before Tab is pressed, so the first control is listed once and not
    // repeated on the return. In a window with the single button cmdOK, Tab comes back to it at
    // once and the result is just "cmdOK".
    QStringList order;
    QWidget* first = QApplication::focusWidget();
    // A made-up entry makes the comparison with the table fail with a readable reason.
    if (!first) return {"(no focus)"};
    // The limit of 80 ends the walk when Tab runs in a circle that never returns to the first
    // control.
    for (QWidget* focus = first; order.size() < 80;) {
        order << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        // The walk ends when the focus is lost, is back at the start or has moved to another
        // window. In the first and last case the list stops short, and the comparison shows where.
        if (!focus || focus == first || focus->window() != &window) break;
    }
    return order;
}

}  // namespace

class TabOrderTest : public varnholt::testing::WindowTest {
    Q_OBJECT

    std::unique_ptr<varnholt::testing::EveryWindowCharacter> character_;

private slots:
    void initTestCase() {
        useShippedRules();
        character_ = std::make_unique<varnholt::testing::EveryWindowCharacter>();
    }

    void tabWalksTheWindowInReadingOrder_data() { varnholt::testing::AddEveryWindowRows(); }
    void tabWalksTheWindowInReadingOrder() {
        QFETCH(int, index);
        const auto& row = EveryWindow()[static_cast<size_t>(index)];
        Opened opened;
        QVERIFY(character_->openActive(row, opened));
        QWidget& window = *opened.window;

        QWidget* first = QApplication::focusWidget();
        QVERIFY2(first, "a window opens with a focus");
        QStyleOption drawn;
        drawn.initFrom(first);
        QVERIFY2(drawn.state & QStyle::State_KeyboardFocusChange,
                 qPrintable(first->objectName() + " has the focus but no focus mark"));

        // Enter never means Cancel: no window makes its Cancel (or Exit) the default button.
        for (QPushButton* button : window.findChildren<QPushButton*>(QRegularExpression("^cmd(Cancel|Exit)$")))
            QVERIFY2(!button->isDefault(), qPrintable(button->objectName() + " answers Enter"));

        const QStringList order = TabOrder(window);
        if (order != row.order) qWarning("%s: %s", row.name, qPrintable(order.join("\", \"")));
        QCOMPARE(order, row.order);
        if (auto* dialog = qobject_cast<QDialog*>(&window)) dialog->done(QDialog::Rejected);
    }
};

QTEST_MAIN(TabOrderTest)
#include "tab_order_test.moc"
