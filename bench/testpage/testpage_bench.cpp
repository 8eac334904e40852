// The test page against the simulated terminal on a pseudo-terminal:
//  - from a change of a calibration value (the model's setValue, as a spin click makes it) to
//    the moment its command's last byte has left the port (the write returns once the output
//    queue is empty), and to the moment the terminal has it;
//  - how long one Timer3 tick holds the window, with a quiet terminal and with a terminal that
//    reports its bit-error rate every 10 ms, ticking at Timer3's 1 s and at 100 ms.
//
//   testpage_bench [seconds per tick series, default 5]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "link/port_names.h"
#include "shell/recording_shell.h"
#include "sim/pty_host.h"
#include "testpage/bit_error_display.h"
#include "testpage/test_mode.h"
#include "testpage/test_page_rules.h"

namespace {

using Clock = std::chrono::steady_clock;
using Micros = std::chrono::duration<double, std::micro>;

struct Page {
    explicit Page(std::chrono::milliseconds berEvery) : host(terminal(berEvery)) {
        tq::setPortOverride("COM3", host.path());
        state.testUnlocked = true;
        shell.page = tq::Page::Test;
        auto ctx = context();
        if (!tq::TSTestEnter(ctx)) {
            std::fprintf(stderr, "no test mode\n");
            std::exit(1);
        }
        tq::observeTestPage(model, [this] { return context(); });
    }
    static tq::sim::Terminal terminal(std::chrono::milliseconds berEvery) {
        tq::sim::Terminal t;
        t.berEvery = berEvery;
        return t;
    }
    tq::TerminalContext context() { return {model, state, shell, link, "COM3"}; }

    tq::sim::PtyHost host;
    tq::SettingsModel model;
    tq::AppState state;
    tq::RecordingShell shell;
    tq::SerialLink link;
};

struct Stats {
    double median, max;
};

Stats stats(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}

void calibrationLatency() {
    Page page(std::chrono::milliseconds(1000));
    struct Row {
        const char* name;
        int first;
        std::size_t bytes;  // of its command
    };
    for (const Row& row : {Row{"CE_WAVE", 10, 7}, Row{"CE_lm2", 0, 8}}) {
        std::vector<double> sent, arrived;
        for (int i = 1; i <= 200; ++i) {
            const std::size_t before = page.host.transcript().size();
            const auto start = Clock::now();
            page.model.setValue(row.name, row.first + i);
            sent.push_back(Micros(Clock::now() - start).count());
            page.host.waitForTranscript(before + row.bytes, std::chrono::seconds(1));
            arrived.push_back(Micros(Clock::now() - start).count());
        }
        const Stats s = stats(sent), a = stats(arrived);
        std::printf("%-8s change -> last byte left the port: median %7.1f us, max %7.1f us;"
                    " -> at the terminal: median %7.1f us, max %7.1f us\n",
                    row.name, s.median, s.max, a.median, a.max);
    }
}

void tickHold(const char* what, std::chrono::milliseconds berEvery, std::chrono::milliseconds tickEvery, int seconds) {
    Page page(berEvery);
    page.model.setChecked("CB_BER", true);
    std::vector<double> held;
    std::size_t reports = 0;
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        std::this_thread::sleep_for(tickEvery);
        auto ctx = page.context();
        const auto start = Clock::now();
        reports += tq::showBitErrorReports(ctx).size();
        held.push_back(Micros(Clock::now() - start).count());
    }
    const Stats s = stats(held);
    std::printf("Timer3 tick, %-28s every %4lld ms: %4zu ticks, %5zu reports, median %7.1f us, max %7.1f us\n", what,
                static_cast<long long>(tickEvery.count()), held.size(), reports, s.median, s.max);
}

}  // namespace

int main(int argc, char** argv) {
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    calibrationLatency();
    constexpr auto kQuiet = std::chrono::hours(1);
    tickHold("quiet terminal,", kQuiet, std::chrono::milliseconds(1000), seconds);
    tickHold("reports every 10 ms,", std::chrono::milliseconds(10), std::chrono::milliseconds(1000), seconds);
    tickHold("quiet terminal,", kQuiet, std::chrono::milliseconds(100), seconds);
    tickHold("reports every 10 ms,", std::chrono::milliseconds(10), std::chrono::milliseconds(100), seconds);
    return 0;
}
