// The program's start-up, timed from inside: bench_startup_probe <tarvos.mdb> [<IDCharacter>].
// Runs the start-up path (the check, the splash, the roster) with OK taken as soon as the splash
// is painted, and prints "painted_ns <monotonic ns>" once the roster is painted. Given a
// character, it then selects it, presses View/Update and prints "view_ms <ms>" once the character
// window is painted. Either way it then closes everything and ends.
#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QListView>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>

#include "app/application.h"
#include "app/campaign_settings.h"
#include "support/first_paint.h"

using varnholt::bench::MonotonicNs;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <tarvos.mdb> [<IDCharacter to open>]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Varnholt"));
    const int character = argc > 2 ? std::atoi(argv[2]) : 0;
    QTimer::singleShot(30000, [] { std::_Exit(3); });  // a window that never came

    varnholt::bench::FirstPaint watch;
    app.installEventFilter(&watch);
    int64_t pressed = 0;
    watch.on(QStringLiteral("frmSplash"), [](QWidget* splash) { static_cast<QDialog*>(splash)->accept(); });
    watch.on(QStringLiteral("frmMain"), [&](QWidget* roster) {
        std::printf("painted_ns %lld\n", static_cast<long long>(MonotonicNs()));
        std::fflush(stdout);
        if (character > 0) {
            auto* list = roster->findChild<QListView*>(QStringLiteral("lstCharacters"));
            const QModelIndexList found =
                list->model()->match(list->model()->index(0, 0), Qt::UserRole, character, 1, Qt::MatchExactly);
            if (found.isEmpty()) std::_Exit(4);
            list->setCurrentIndex(found.front());
            pressed = MonotonicNs();
            roster->findChild<QPushButton*>(QStringLiteral("cmdView"))->click();  // returns when the window closed
        }
        static_cast<QDialog*>(roster)->reject();  // Exit
    });
    watch.on(QStringLiteral("frmView"), [&](QWidget* view) {
        std::printf("view_ms %.3f\n", static_cast<double>(MonotonicNs() - pressed) / 1e6);
        std::fflush(stdout);
        static_cast<QDialog*>(view)->reject();
    });
    // The fixture is remembered beside it, not as the campaign the user's next start opens.
    varnholt::app::test_hooks::SetSettingsFile(QString::fromLocal8Bit(argv[1]) + ".settings.ini");
    return varnholt::app::RunFromSplash(app, argv[1]);
}
