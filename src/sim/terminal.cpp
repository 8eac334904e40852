/*
 * Turns the bytes the host delivers into commands. Normally bytes gather into a line that ends at
 * '\r' or at the wake sequence, and dispatch looks it up in the command table; a handler may
 * instead call expectData or expectText so that the following bytes go to it as a block, up to a
 * count or a terminator. Each command, awaited block and stream tick goes through run, which
 * applies at most one matching fault, and reply shapes answers into Emits that the host collects
 * with takeOutput.
 */
#include "sim/terminal.h"

#include <algorithm>
#include <utility>

#include "sim/command_table.h"

namespace tq::sim {
namespace {

constexpr std::string_view kWake = "Q\x91";
constexpr std::size_t kLongestLine = 512;  // noise without '\r' is dropped past this

}  // namespace

Terminal::Terminal(std::string v) : version(std::move(v)) {}

void Terminal::receive(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t byte : bytes) {
        // Once a disconnect fault has fired, everything after it is dropped.
        if (hungUp_) return;
        const char c = static_cast<char>(byte);
        if (expect_) {
            // The terminator is not kept; with expectText('\0', 64) the block ends at the zero
            // byte or at its 64th byte, whichever comes first.
            bool done = expect_->terminator && c == *expect_->terminator;
            if (!done) {
                data_.push_back(c);
                done = data_.size() >= expect_->count;
            }
            if (done) {
                // The expectation is cleared before its handler runs, so a handler that sets the
                // next one, as a number followed by text does, keeps it.
                Expect e = std::move(*expect_);
                expect_.reset();
                std::string data = std::move(data_);
                data_.clear();
                run(e.key, e.token.empty() ? e.key : e.token, [&] { e.then(*this, data); });
            }
            continue;
        }
        if (c == '\r') {
            std::string token = std::move(line_);
            line_.clear();
            if (!token.empty()) dispatch(token);
            continue;
        }
        line_.push_back(c);
        // The wake sequence ends a line without '\r' and is dispatched together with whatever came
        // before it on that line.
        if (line_.ends_with(kWake)) {
            std::string token = std::move(line_);
            line_.clear();
            dispatch(token);
        } else if (line_.size() > kLongestLine) {
            line_.clear();
        }
    }
}

std::vector<Emit> Terminal::takeOutput() { return std::exchange(out_, {}); }

void Terminal::dispatch(const std::string& token) {
    log.push_back(token);
    const CommandRow* row = findCommand(token);
    if (!row) return;
    std::string_view argument = std::string_view(token).substr(row->pattern.size());
    run(row->key, token, [&] { row->run(*this, argument); });
}

template <class Body>
void Terminal::run(std::string_view key, std::string_view token, Body body) {
    active_.reset();
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        // The first fault named by the command's key or by its exact token applies; a positive
        // times counts down and removes the fault when it reaches zero, so times 2 fires twice,
        // and zero or less never wears out.
        if (it->command != key && it->command != token) continue;
        active_ = *it;
        if (it->times > 0 && --it->times == 0) faults_.erase(it);
        break;
    }
    // A silenced command runs nothing, so it neither replies nor sets an expectation.
    if (!active_ || active_->kind != FaultKind::Silence) body();
    active_.reset();
}

void Terminal::reply(std::string_view bytes) {
    if (!active_) {
        out_.push_back({std::string(bytes)});
        return;
    }
    Emit e{applyFault(*active_, bytes)};
    if (active_->kind == FaultKind::Delay) e.delay = std::chrono::milliseconds(active_->n);
    if (active_->kind == FaultKind::Disconnect) {
        e.hangUp = true;
        hungUp_ = true;
    }
    out_.push_back(std::move(e));
}

void Terminal::startStream(std::chrono::milliseconds period, std::string key, TickFn produce) {
    // At least 1 ms, so the host's wait for the next tick is never zero.
    stream_ = Stream{std::max(period, std::chrono::milliseconds(1)), std::move(key), produce};
}

std::optional<std::chrono::milliseconds> Terminal::streamPeriod() const {
    if (!stream_ || hungUp_) return std::nullopt;
    return stream_->period;
}

void Terminal::tick() {
    if (!stream_ || hungUp_) return;
    // A copy, so produce can replace or restart the stream while it runs.
    const Stream s = *stream_;
    run(s.key, s.key, [&] { s.produce(*this); });
}

void Terminal::expectData(std::size_t count, std::string key, DataFn then, std::string token) {
    expect_ = Expect{count, std::nullopt, std::move(key), then, std::move(token)};
    data_.clear();
}

void Terminal::expectText(char terminator, std::size_t longest, std::string key, DataFn then) {
    expect_ = Expect{longest, terminator, std::move(key), then, {}};
    data_.clear();
}

}  // namespace tq::sim
