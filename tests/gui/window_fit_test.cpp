// Every window on a 1024x768 screen at an 18 point desktop font: with its frame it fits the
// screen, its OK, Cancel, Save and Next are in view, and every control Tab reaches is shown when
// it has the focus (a window larger than the screen scrolls to it). Offscreen, on a screen of
// that size.
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <memory>

#include "support/every_window.h"
#include "support/modal_driver.h"
#include "support/window_test.h"
#include "ui/message_box.h"
#include "ui/window_services.h"

using namespace varnholt;
using varnholt::testing::EveryWindow;
using varnholt::testing::Opened;

class WindowFitTest : public varnholt::testing::WindowTest {
    Q_OBJECT

    std::unique_ptr<varnholt::testing::EveryWindowCharacter> character_;
    QFont desktop_;

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1024, 768));
        useShippedRules();
        character_ = std::make_unique<varnholt::testing::EveryWindowCharacter>();
        desktop_ = QApplication::font();
        QFont large = desktop_;
        large.setPointSize(18);
        QApplication::setFont(large);
    }
    void cleanupTestCase() { QApplication::setFont(desktop_); }

    void fitsAndShowsWhatTabReaches_data() { varnholt::testing::AddEveryWindowRows(); }
    void fitsAndShowsWhatTabReaches() {
        QFETCH(int, index);
        const auto& row = EveryWindow()[static_cast<size_t>(index)];
        Opened opened;
        QVERIFY(character_->openActive(row, opened));
        QWidget& window = *opened.window;

        const QSize room = ui::RoomOnScreen(window);
        const QRect screen = window.screen()->availableGeometry();
        QVERIFY2(window.width() <= room.width() && window.height() <= room.height(),
                 qPrintable(QString("%1x%2 on a screen with room for %3x%4")
                                .arg(window.width())
                                .arg(window.height())
                                .arg(room.width())
                                .arg(room.height())));
        QVERIFY(screen.contains(window.geometry()));
        // The buttons that leave the window are in view as it opens, without scrolling to them.
        for (QPushButton* button : window.findChildren<QPushButton*>(QRegularExpression("^cmd(OK|Cancel|Save|Next)$")))
            if (button->isVisibleTo(&window))
                QVERIFY2(button->visibleRegion().boundingRect() == button->rect(),
                         qPrintable(button->objectName() + " is not wholly in view"));

        QWidget* first = QApplication::focusWidget();
        QVERIFY(first);
        QWidget* focus = first;
        for (int steps = 0; steps < 80; ++steps) {
            const QRect shown(focus->mapTo(&window, QPoint(0, 0)), focus->size());
            QVERIFY2(window.rect().intersects(shown) && window.rect().contains(shown.center()),
                     qPrintable(focus->objectName() + " has the focus off the window"));
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
            if (!focus || focus == first || focus->window() != &window) break;
        }
        if (auto* dialog = qobject_cast<QDialog*>(&window)) dialog->done(QDialog::Rejected);
    }

    // An input box with a long prompt wraps it rather than running off the screen.
    void inputBoxFitsALongPrompt() {
        QSize size;
        testing::WhenModalAppears("inputBox", [&size](QWidget* box) {
            size = box->frameGeometry().size();
            static_cast<QDialog*>(box)->reject();
        });
        ui::AskText(nullptr,
                    "You may select a specific skill from Spell Shaping to be Everyman. Please enter below the name "
                    "of the skill you want, as it should stand on the character sheet.",
                    "Select Specific Skill", "Whatever");
        QVERIFY(size.isValid());
        QVERIFY2(size.width() <= 1024, qPrintable(QString::number(size.width())));
    }
};

// On Qt's offscreen platform, a screen of 1024x768 (the platform's own is 800x800).
int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VARNHOLT_TEST_DATA_DIR "/small_screen.json");
    QApplication app(argc, argv);
    WindowFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_fit_test.moc"
