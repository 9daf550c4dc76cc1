// The window bases: the frame kinds, the fixed size and the centring when the program shows a
// window, what Esc and the close request do, and the generation window's buttons and the move
// each closes it with.

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "support/modal_driver.h"
#include "support/window_test.h"
#include "ui/dialog_base.h"
#include "ui/dialog_buttons.h"
#include "ui/generation_window.h"
#include "ui/message_box.h"

using namespace varnholt;

namespace {

// The smallest concrete DialogBase the tests can show. It holds one label of known size and counts
// the calls to firstShown(), so both the window's size and its first-show step can be checked from
// outside.
class Window : public ui::DialogBase {
    Q_OBJECT
public:
    explicit Window(ui::Frame frame, ui::Leaving leaving = ui::Leaving::Cancels, QWidget* parent = nullptr)
        : DialogBase(parent, frame, leaving) {
        auto* layout = new QVBoxLayout(this);
        auto* content = new QLabel("content", this);
        // Gives the layout a definite lower bound: with margins added the window can't be smaller
        // than 240 by 120, which fixedSizeAndCentredOnEachShow() relies on.
        content->setFixedSize(240, 120);
        layout->addWidget(content);
    }
    int firstShows = 0;

protected:
    void firstShown() override { ++firstShows; }
};

// A generation window with the buttons asked for and no checks of its own.
class Step : public ui::GenerationWindow {
    Q_OBJECT
public:
    // The object name is the one navigationButtonsLeaveWithTheirMove() passes to
    // WhenModalAppears(), so the two must change together. navigationRow() comes from the base and
    // has to be placed in the layout here.
    Step(Buttons buttons, QWidget* parent) : GenerationWindow(parent, ui::Frame::NoControlBox, buttons) {
        setObjectName("Step");
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel("step", this));
        layout->addLayout(navigationRow());
    }
};

// Compares the centre of the whole frame, title bar included, with the centre of the screen area
// left free by panels. The distance is the sum of the horizontal and vertical offsets, which
// leaves room for integer rounding: one pixel off both ways gives 2 and passes, two and one gives
// 3 and fails.
bool Centred(const QWidget& window) {
    const QPoint middle = window.frameGeometry().center();
    const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().center();
    return (middle - screen).manhattanLength() <= 2;
}

}  // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data fills the table for
// its namesake, which then runs once per row and reads the columns with QFETCH by name and type.
class DialogBaseTest : public varnholt::testing::WindowTest {
    Q_OBJECT

private slots:
    void frameKinds_data() {
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("caption");
        QTest::addColumn<bool>("systemMenu");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("normal") << int(ui::Frame::Normal) << true << true << true;
        QTest::newRow("no close box") << int(ui::Frame::NoCloseBox) << true << true << false;
        QTest::newRow("no control box") << int(ui::Frame::NoControlBox) << true << false << false;
        QTest::newRow("no caption") << int(ui::Frame::NoCaption) << false << false << false;
    }
    void frameKinds() {
        QFETCH(int, frame);
        QFETCH(bool, caption);
        QFETCH(bool, systemMenu);
        QFETCH(bool, closeBox);
        Window window(static_cast<ui::Frame>(frame));
        const Qt::WindowFlags flags = window.windowFlags();
        QCOMPARE(flags.testFlag(Qt::WindowTitleHint), caption);
        QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), systemMenu);
        QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);
        // These hints must be missing from every row of the table. That is why the Frameless kind
        // is checked apart below: as a row it would fail on its own hint.
        for (Qt::WindowType never :
             {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint, Qt::FramelessWindowHint})
            QVERIFY(!flags.testFlag(never));
        QVERIFY(Window(ui::Frame::Frameless).windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    // Fixed to what its layout asks for, centred whenever the program shows it; the first-show
    // step runs once.
    // A window closed straight after a question box closed over it (before the window system
    // gave it the focus back) hands the focus to the window under it, so the keyboard goes on.
    void closingGivesTheFocusBackToTheWindowUnder() {
        Window under(ui::Frame::Normal);
        under.show();
        under.activateWindow();
        // Activation arrives through the event loop, so each step waits for it before the next
        // window opens. The three windows form a chain of parents: under, over, question.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&under));
        Window over(ui::Frame::Normal, ui::Leaving::Cancels, &under);
        over.show();
        over.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&over));
        Window question(ui::Frame::Normal, ui::Leaving::Cancels, &over);
        question.show();
        question.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&question));
        question.hide();
        QApplication::setActiveWindow(nullptr);  // the window system has not yet activated "over"
        // At this point the question is hidden and Qt knows of no active window, so the focus can
        // reach the bottom window only if closing this one passes it on.
        over.accept();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&under));
    }

    void fixedSizeAndCentredOnEachShow() {
        Window window(ui::Frame::Normal);
        window.show();
        // Equal minimum and maximum sizes are how Qt expresses a window that can't be resized.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.width() >= 240 && window.height() >= 120);
        QVERIFY(Centred(window));
        window.hide();
        // Moves the hidden window off centre; without this the second check would pass on the
        // position left by the first show.
        window.move(10, 10);
        window.show();
        QVERIFY(Centred(window));
        // Two shows, one call: hiding and showing again must not repeat the first-show step.
        QCOMPARE(window.firstShows, 1);
    }

    void escapeAndCloseRequest_data() {
        QTest::addColumn<bool>("closeRequest");
        QTest::addColumn<bool>("ignored");
        QTest::newRow("Esc, cancels") << false << false;
        QTest::newRow("close request, cancels") << true << false;
        QTest::newRow("Esc, ignored") << false << true;
        QTest::newRow("close request, ignored") << true << true;
    }
    void escapeAndCloseRequest() {
        QFETCH(bool, closeRequest);
        QFETCH(bool, ignored);
        Window window(ui::Frame::Normal, ignored ? ui::Leaving::Ignored : ui::Leaving::Cancels);
        window.show();
        if (closeRequest)
            window.close();
        else
            QTest::keyClick(&window, Qt::Key_Escape);
        // The window stays open exactly in the rows that ignore leaving, whichever of the two ways
        // was tried.
        QCOMPARE(window.isVisible(), ignored);
        if (!ignored) QCOMPARE(window.result(), int(QDialog::Rejected));
        // The program's own reject() still closes a window that ignores Esc.
        window.reject();
        // Holds for all four rows: where the window had already closed, the second reject() must
        // leave it hidden.
        QVERIFY(!window.isVisible());
    }

    // Only the buttons asked for, none answering Enter, Cancel asking the exit question.
    // Enter presses the push button that has the focus; with the focus elsewhere (a text box,
    // a check box), the default button; and nothing in a window without one.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("withDefault");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("button") << "cmdPlus" << true << "cmdPlus";
        QTest::newRow("text box") << "txtBox" << true << "cmdOK";
        QTest::newRow("check box") << "chkBox" << true << "cmdOK";
        QTest::newRow("default button") << "cmdOK" << true << "cmdOK";
        QTest::newRow("no default") << "txtBox" << false << "";
    }
    // Each button only records its name when clicked, so the list shows which one Enter reached.
    // With the focus in txtBox and cmdOK as default the result is "cmdOK"; with the focus on
    // cmdPlus it is "cmdPlus", although cmdOK is still the default.
    void enterPressesTheFocusedButton() {
        QFETCH(QString, focus);
        QFETCH(bool, withDefault);
        QFETCH(QString, pressed);
        Window window(ui::Frame::Normal);
        QStringList clicks;
        for (const char* name : {"cmdPlus", "cmdOK"}) {
            auto* button = ui::MakeButton(name, name, &window);
            window.layout()->addWidget(button);
            // The name is captured by value because the loop variable changes; the pointer stays
            // valid since it points to a string literal.
            connect(button, &QPushButton::clicked, &window, [&clicks, name] { clicks << name; });
            if (withDefault && QLatin1String(name) == QLatin1String("cmdOK")) button->setDefault(true);
        }
        auto* box = new QLineEdit(&window);
        box->setObjectName("txtBox");
        window.layout()->addWidget(box);
        auto* check = new QCheckBox("Check", &window);
        check->setObjectName("chkBox");
        window.layout()->addWidget(check);
        window.show();
        QApplication::setActiveWindow(&window);
        // A widget gets the keyboard focus only while its window is active, so this wait must come
        // before setFocus().
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* target = window.findChild<QWidget*>(focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        // Joining the list checks the count as well as the name: a double press would give
        // "cmdOK,cmdOK" and fail.
        QCOMPARE(clicks.join(","), pressed);
        QVERIFY(window.isVisible());
    }

    void generationButtons_data() {
        QTest::addColumn<int>("buttons");
        using B = ui::GenerationWindow::Button;
        QTest::newRow("Cancel and Next") << int(ui::GenerationWindow::Buttons(B::Cancel | B::Next));
        QTest::newRow("all three") << int(ui::GenerationWindow::Buttons(B::Cancel | B::Previous | B::Next));
        QTest::newRow("Previous only") << int(ui::GenerationWindow::Buttons(B::Previous));
    }
    void generationButtons() {
        QFETCH(int, buttons);
        using B = ui::GenerationWindow::Button;
        // The flags travel through the table as an int and are rebuilt here.
        const ui::GenerationWindow::Buttons which = ui::GenerationWindow::Buttons::fromInt(buttons);
        Step window(which, nullptr);
        window.show();
        const std::pair<B, std::pair<const char*, const char*>> expected[] = {
            {B::Cancel, {"cmdCancel", "&Cancel"}},
            {B::Previous, {"cmdPrevious", "<< &Previous"}},
            {B::Next, {"cmdNext", "&Next >>"}}};
        for (const auto& [button, name] : expected) {
            auto* shown = window.findChild<QPushButton*>(name.first);
            // Checks both directions: a requested button must exist and one not requested must
            // not. In the "Previous only" row, Cancel and Next have to be absent, and the loop
            // then skips their other checks.
            QCOMPARE(shown != nullptr, which.testFlag(button));
            if (!shown) continue;
            QCOMPARE(shown->text(), QString(name.second));
            // Both properties matter, because in a QDialog an autoDefault button becomes the
            // default when it gets the focus and would then answer Enter.
            QVERIFY(!shown->isDefault() && !shown->autoDefault());
        }
        QTest::keyClick(&window, Qt::Key_Return);
        QVERIFY(window.isVisible());
        if (auto* cancel = window.findChild<QPushButton*>("cmdCancel")) {
            // The answer has to be set before the click, since the click itself asks the question.
            // No keeps the window open, Yes closes it, and the two clicks leave two identical
            // messages in the list.
            ui::test_hooks::SetNextAnswer(false);
            cancel->click();
            QVERIFY(window.isVisible());
            ui::test_hooks::SetNextAnswer(true);
            cancel->click();
            QVERIFY(!window.isVisible());
            QCOMPARE(ui::test_hooks::TakeShownMessages(),
                     QStringList({"Exit character generation?", "Exit character generation?"}));
        }
    }

    // Next, Previous and Cancel answered Yes each close the window with their move, which run()
    // returns to the flow.
    void navigationButtonsLeaveWithTheirMove_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("move");
        using M = ui::GenerationWindow::Move;
        QTest::newRow("Next") << "cmdNext" << int(M::Next);
        QTest::newRow("Previous") << "cmdPrevious" << int(M::Previous);
        QTest::newRow("Cancel, Yes") << "cmdCancel" << int(M::Cancel);
    }
    void navigationButtonsLeaveWithTheirMove() {
        QFETCH(QString, button);
        QFETCH(int, move);
        using B = ui::GenerationWindow::Button;
        Step window(B::Cancel | B::Previous | B::Next, nullptr);
        // Registered before run(), which doesn't return until the window is closed; the click
        // therefore has to come from this callback. The captured references stay valid because
        // run() ends within this function.
        varnholt::testing::WhenModalAppears("Step", [&](QWidget* shown) {
            // The Cancel row depends on this: answered No, the window would stay open and run()
            // would not return.
            ui::test_hooks::SetNextAnswer(true);
            varnholt::testing::ClickButton(shown, button);
        });
        QCOMPARE(int(window.run()), move);
        QVERIFY(!window.isVisible());
    }
};

// The Q_OBJECT classes are defined in this .cpp, so the moc output is included after them, where
// their full definitions are visible.
QTEST_MAIN(DialogBaseTest)
#include "dialog_base_test.moc"
