// Window services: centring, the wizard's exit question, and where message boxes appear.
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include "support/modal_driver.h"
#include "support/window_test.h"
#include "ui/dialog_base.h"
#include "ui/message_box.h"
#include "ui/window_services.h"

using namespace varnholt;

namespace {

// A wizard-like window whose Esc and close box ask the exit question too.
class AskingDialog : public QDialog {
public:
    void reject() override { ui::ConfirmExitGeneration(*this); }
};

}  // namespace

class WindowServicesTest : public varnholt::testing::WindowTest {
    Q_OBJECT

public:
    WindowServicesTest() : WindowTest(Messages::Shown) {}

private slots:
    // The text input box takes no more than a name can hold, typed or pasted, and the test hook
    // answers no more than the box would take.
    void askTextTakesAtMostALongName() {
        int maxLength = -1;
        testing::WhenModalAppears("inputBox", [&maxLength](QWidget* box) {
            auto* edit = box->findChild<QLineEdit*>();
            QVERIFY(edit);
            maxLength = edit->maxLength();
            edit->clear();
            QTest::keyClicks(edit, QString(200, QChar('x')));
            edit->insert(QString(50, QChar('y')));  // as a paste inserts
            QTest::keyClick(edit, Qt::Key_Return);
        });
        const QString typed = ui::AskText(nullptr, "Name?", "Varnholt");
        QCOMPARE(maxLength, ui::kMaxAskTextLength);
        QCOMPARE(typed, QString(ui::kMaxAskTextLength, QChar('x')));
        ui::test_hooks::SetNextText(QString(300, QChar('z')));
        QCOMPARE(ui::AskText(nullptr, "Name?", "Varnholt").size(), ui::kMaxAskTextLength);
    }

    void confirmExitGeneration_data() {
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("throughOwnReject");
        QTest::newRow("Yes") << true << false;
        QTest::newRow("No") << false << false;
        QTest::newRow("Yes, asked by the window's own Esc") << true << true;
        QTest::newRow("No, asked by the window's own Esc") << false << true;
    }
    void confirmExitGeneration() {
        QFETCH(bool, answer);
        QFETCH(bool, throughOwnReject);
        AskingDialog dialog;
        dialog.setObjectName("askingDialog");
        bool stillOpenAfterAnswer = false;
        testing::WhenModalAppears("askingDialog", [&](QWidget*) {
            ui::test_hooks::SetNextAnswer(answer);
            if (throughOwnReject)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QCOMPARE(ui::ConfirmExitGeneration(dialog), answer);
            stillOpenAfterAnswer = dialog.isVisible();
            if (stillOpenAfterAnswer) dialog.QDialog::done(QDialog::Accepted);
        });
        const int result = dialog.exec();
        QCOMPARE(ui::test_hooks::TakeShownMessages(), QStringList{"Exit character generation?"});
        QCOMPARE(stillOpenAfterAnswer, !answer);
        QCOMPARE(result, answer ? int(QDialog::Rejected) : int(QDialog::Accepted));
    }

    // Enter on the exit question answers No: the generation window stays.
    void enterOnTheExitQuestionKeepsTheWindow() {
        AskingDialog dialog;
        dialog.setObjectName("askingDialog");
        bool stillOpen = false;
        testing::WhenModalAppears("askingDialog", [&](QWidget*) {
            testing::WhenModalAppears("questionBox", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });
            QVERIFY(!ui::ConfirmExitGeneration(dialog));
            stillOpen = dialog.isVisible();
            dialog.QDialog::done(QDialog::Accepted);
        });
        dialog.exec();
        QVERIFY(stillOpen);
    }

    // A window still loading (its Load asks before it is shown) has no place on the screen yet:
    // its boxes appear over the window that is shown, not where the loading window would be.
    void boxOfAWindowStillLoadingAppearsOverTheShownWindow_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("message") << "messageBox";
        QTest::newRow("question") << "questionBox";
        QTest::newRow("input") << "inputBox";
    }
    void boxOfAWindowStillLoadingAppearsOverTheShownWindow() {
        QFETCH(QString, box);
        QDialog shown;
        shown.setFixedSize(300, 200);
        shown.move(420, 300);
        shown.show();
        QDialog loading(&shown);
        loading.setFixedSize(200, 120);
        QWidget* inner = new QWidget(&loading);

        QPoint boxCentre;
        testing::WhenModalAppears(box, [&](QWidget* window) {
            boxCentre = window->geometry().center();
            window->close();
        });
        if (box == "messageBox")
            ui::ShowMessage(inner, "Loading...");
        else if (box == "questionBox")
            ui::AskYesNo(inner, "Loading?");
        else
            ui::AskText(inner, "Loading?", "Title");
        const QPoint expected = shown.geometry().center();
        QVERIFY2((boxCentre - expected).manhattanLength() <= 4,
                 qPrintable(QString("box centre %1,%2, shown window centre %3,%4")
                                .arg(boxCentre.x())
                                .arg(boxCentre.y())
                                .arg(expected.x())
                                .arg(expected.y())));
    }

    // A dialog is at least as wide as its caption, so a small dialog never cuts its caption.
    void captionIsNeverCut() {
        ui::DialogBase dialog(nullptr, ui::Frame::Normal);
        dialog.setWindowTitle("Stat Gain Rolls from Package");
        dialog.show();  // the base fixes the size before the first show
        QVERIFY(dialog.width() > dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) + 100);
    }

    // A message box too, whose caption is longer than its text and buttons ask room for, and it
    // stays centred over its window.
    void messageBoxCaptionIsNeverCut() {
        QDialog window;
        window.setFixedSize(600, 400);
        window.show();
        int width = 0;
        QPoint boxCentre;
        testing::WhenModalAppears("questionBox", [&](QWidget* box) {
            width = box->width();
            boxCentre = box->geometry().center();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        const QString title = "Points Left to Distribute";
        QVERIFY(!ui::AskYesNo(&window, "Continue?", title));
        QVERIFY2(width > window.fontMetrics().horizontalAdvance(title) + 100, qPrintable(QString::number(width)));
        QVERIFY2((boxCentre - window.geometry().center()).manhattanLength() <= 4,
                 qPrintable(QString("box centre %1,%2").arg(boxCentre.x()).arg(boxCentre.y())));
    }

    void centerFormPlacesTheWindowMidScreen() {
        QDialog dialog;
        dialog.setFixedSize(300, 200);
        ui::CenterForm(dialog);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint middle = dialog.frameGeometry().center();
        QVERIFY2(qAbs(middle.x() - area.center().x()) <= 1 && qAbs(middle.y() - area.center().y()) <= 1,
                 qPrintable(QString("window centre %1,%2").arg(middle.x()).arg(middle.y())));
    }
};

QTEST_MAIN(WindowServicesTest)
#include "window_services_test.moc"
