#include "web_serial_port.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "link/read_deadlines.h"
#include "page_waits.h"

// The line's answers: open gives 0 when open, 1 when no port is chosen, 2 when the port is
// held by another program or tab, 3 when it would not open; wait gives 1 when bytes are there,
// 0 when the time ran out, -1 when the line is gone.
EM_ASYNC_JS(int, tqLineOpen, (), { return await Module.host.line.open(); });
EM_JS(void, tqLineClose, (), { Module.host.line.close(); });
EM_JS(void, tqLinePurge, (), { Module.host.line.purge(); });
EM_ASYNC_JS(int, tqLineWrite, (const unsigned char* bytes, int count, double timeoutMs), {
    return await Module.host.line.write(HEAPU8.slice(bytes, bytes + count), timeoutMs);
});
// Waits until `want` bytes are there, or ms have passed, or no byte has come for gapMs after one
// came (never past totalMs): the points where the read's time-outs may decide. The line does not
// wake the core for every piece the port hands on.
EM_ASYNC_JS(int, tqLineWait, (double ms, int want, double gapMs, double totalMs), {
    return await Module.host.line.wait(ms, want, gapMs, totalMs);
});
EM_JS(int, tqLineTake, (unsigned char* buffer, int most), {
    const bytes = Module.host.line.take(most);
    HEAPU8.set(bytes, buffer);
    return bytes.length;
});
// How long ago the last byte taken arrived, in ms.
EM_JS(double, tqLineLastByteAge, (), { return Module.host.line.lastByteAge(); });

namespace tq::web {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kOpen = 0, kNoPortChosen = 1, kHeld = 2;
// One byte on the line at 115200 8N1: ten bits.
constexpr std::chrono::nanoseconds kByteTime{10'000'000'000LL / 115200};

double millisUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration<double, std::milli>(deadline - Clock::now()).count();
    return left > 0 ? std::ceil(left) : 0;
}

}  // namespace

std::unique_ptr<WebSerialPort> WebSerialPort::open(OpenFailure& failure) {
    const int result = tqLineOpen();
    if (result != kOpen) {
        failure = {result == kHeld ? OpenError::Busy : OpenError::CannotOpen, result};
        return nullptr;
    }
    failure = {};
    return std::unique_ptr<WebSerialPort>(new WebSerialPort());
}

WebSerialPort::~WebSerialPort() { tqLineClose(); }

void WebSerialPort::purgeReceive() { tqLinePurge(); }

std::size_t WebSerialPort::write(std::span<const std::uint8_t> bytes, const WriteTimeouts& t) {
    if (bytes.empty()) return 0;
    const auto start = Clock::now();
    const auto limit = t.constant + t.perByte * static_cast<long long>(bytes.size());
    const int sent = tqLineWrite(bytes.data(), static_cast<int>(bytes.size()), static_cast<double>(limit.count()));
    if (sent <= 0) return 0;
    // The browser takes the bytes into the port's buffer at once; they are on the line only
    // after their ten bits each, behind any still going out. The terminal's answer is timed
    // from there, as the desktop's write drains before its read starts; the page does not
    // wait for them here (a timer's turn costs more than a frame's answer takes).
    lineFree_ = std::max(start, lineFree_) + std::chrono::duration_cast<Clock::duration>(kByteTime * sent);
    return static_cast<std::size_t>(sent);
}

std::size_t WebSerialPort::read(std::span<std::uint8_t> buffer, const ReadTimeouts& t) {
    // A read that may wait starts once what was written is on the line; one that takes only
    // what is there never waits.
    const bool waits = t.constant.count() > 0 || t.perByte.count() > 0 || t.firstByte;
    const auto start = waits ? std::max(Clock::now(), lineFree_) : Clock::now();
    const ReadDeadlines deadlines(t, buffer.size(), start);
    auto last = start;
    std::size_t got = 0;
    while (got < buffer.size()) {
        // Bytes already there are taken even when no time is left.
        const int n = tqLineTake(buffer.data() + got, static_cast<int>(buffer.size() - got));
        if (n > 0) {
            got += static_cast<std::size_t>(n);
            last = Clock::now() - std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double, std::milli>(tqLineLastByteAge()));
            continue;
        }
        const Clock::time_point limit = deadlines.limit(got, last);
        if (Clock::now() >= limit) break;
        const int want = static_cast<int>(buffer.size() - got);
        if (tqLineWait(millisUntil(limit), want, static_cast<double>(deadlines.gap().count()),
                       millisUntil(deadlines.total())) < 0) {
            // The line is gone: what arrived before it went still counts.
            got += static_cast<std::size_t>(tqLineTake(buffer.data() + got, static_cast<int>(buffer.size() - got)));
            break;
        }
    }
    return got;
}

SerialLink::Opener webOpener() {
    return [](const std::string&, OpenFailure& failure) -> std::unique_ptr<SerialPort> {
        return WebSerialPort::open(failure);
    };
}

std::string webOpenFailureHint(const OpenFailure& failure) {
    switch (failure.errnum) {
        case kNoPortChosen: return "没有选定串口: 请按\"连接终端\"选择终端所接的串口";
        case kHeld: return "串口已被另一个程序或另一个浏览器页面打开: 请关闭它后再试";
        default: return "浏览器无法打开这个串口: 请检查连接线, 或按\"连接终端\"重新选择串口";
    }
}

void webWaitMs(int ms) {
    if (ms <= 0) return;
    // The browser's timer may fire a little early; the wait is never shorter than asked.
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) pageSleepMs(static_cast<int>(std::ceil(millisUntil(until))));
}

}  // namespace tq::web
