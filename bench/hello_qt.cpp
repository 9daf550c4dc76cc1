// The start-up baseline: the same Qt showing one label. Prints "painted_ns <monotonic ns>" once
// the label is painted, then ends.
#include <QApplication>
#include <QLabel>
#include <cstdio>

#include "support/first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    varnholt::bench::FirstPaint watch;
    app.installEventFilter(&watch);
    QLabel label(QStringLiteral("Hello, world"));
    label.setObjectName(QStringLiteral("hello"));
    watch.on(QStringLiteral("hello"), [&](QWidget*) {
        std::printf("painted_ns %lld\n", static_cast<long long>(varnholt::bench::MonotonicNs()));
        std::fflush(stdout);
        app.quit();
    });
    label.show();
    return app.exec();
}
