// Window services: centring and the wizard's exit question.
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/message_box.h"
#include "app/window_services.h"

using namespace varnholt;

namespace {

// A wizard-like window whose Esc and close box ask the exit question too.
class AskingDialog : public QDialog {
public:
    void reject() override { app::ConfirmExitGeneration(*this); }
};

}  // namespace

class WindowServicesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { app::test_hooks::TakeShownMessages(); }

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
        bool stillOpenAfterAnswer = false;
        QTimer::singleShot(0, &dialog, [&] {
            app::test_hooks::SetNextAnswer(answer);
            if (throughOwnReject)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QCOMPARE(app::ConfirmExitGeneration(dialog), answer);
            stillOpenAfterAnswer = dialog.isVisible();
            if (stillOpenAfterAnswer) dialog.QDialog::done(QDialog::Accepted);
        });
        const int result = dialog.exec();
        QCOMPARE(app::test_hooks::TakeShownMessages(), QStringList{"Exit character generation?"});
        QCOMPARE(stillOpenAfterAnswer, !answer);
        QCOMPARE(result, answer ? int(QDialog::Rejected) : int(QDialog::Accepted));
    }

    void centerFormPlacesTheWindowMidScreen() {
        QDialog dialog;
        dialog.setFixedSize(300, 200);
        app::CenterForm(dialog);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint middle = dialog.frameGeometry().center();
        QVERIFY2(qAbs(middle.x() - area.center().x()) <= 1 && qAbs(middle.y() - area.center().y()) <= 1,
                 qPrintable(QString("window centre %1,%2").arg(middle.x()).arg(middle.y())));
    }
};

QTEST_MAIN(WindowServicesTest)
#include "window_services_test.moc"
