// The time from a click on "&R读取数据" to the progress notice's first paint, on a real X server
// (run_startup_bench gives it one), against the demonstration terminal: the notice must show
// at once, not when the read is over.
//
//   notice_bench [reads, default 20]
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/app_session.h"
#include "app/demo_mode.h"
#include "app/write_data_form.h"

namespace {

// Notes the time of the notice's first paint after each arm().
struct FirstPaint : QObject {
    QElapsedTimer clock;
    double paintedMs = -1;
    void arm() {
        paintedMs = -1;
        clock.start();
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && paintedMs < 0) paintedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int reads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QApplication app(argc, argv);
    auto terminal = tq::app::DemoTerminal::start();
    if (!terminal) return 1;
    tq::app::AppSession session;
    session.window().show();
    if (!QTest::qWaitForWindowExposed(&session.window())) return 1;

    FirstPaint paint;
    session.notice().installEventFilter(&paint);
    auto* read = session.window().findChild<QAbstractButton*>("BReadv");
    std::vector<double> ms;
    for (int i = 0; i < reads; ++i) {
        paint.arm();
        read->click();  // the read runs to its end inside the click
        if (paint.paintedMs < 0) {
            std::fprintf(stderr, "the notice was not painted\n");
            return 1;
        }
        ms.push_back(paint.paintedMs);
        QTest::qWait(50);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("Click on the read button to the notice's first paint, %d reads: median %.1f ms, min %.1f ms, max %.1f ms\n",
                reads, ms[ms.size() / 2], ms.front(), ms.back());
    return 0;
}
