#include "programming/fleet.h"

#include <optional>

#include "link/handshake.h"
#include "paramfile/param_values.h"
#include "programming/verify_sectors.h"
#include "programming/write_terminal.h"
#include "settings/app_state.h"
#include "settings/settings_model.h"
#include "shell/quiet_shell.h"

namespace tq {

const FleetRow* FleetRows::take() {
    std::lock_guard lock(mutex_);
    return taken_ < rows_.size() ? &rows_[taken_++] : nullptr;
}

const FleetRow* FleetRows::next() const {
    std::lock_guard lock(mutex_);
    return taken_ < rows_.size() ? &rows_[taken_] : nullptr;
}

std::size_t FleetRows::left() const {
    std::lock_guard lock(mutex_);
    return rows_.size() - taken_;
}

namespace {

using std::chrono::milliseconds;

// The version line of a terminal that answers the handshake now, asked without a word to the
// person; the port is closed again. A port that does not open now (an adapter unplugged) is
// passed over before the handshake would work out why, every poll.
std::optional<std::string> probe(SerialLink& link, const std::string& port) {
    const OpenError opened = link.openQuietly(port);
    link.CloseCommPort();
    if (opened != OpenError::None) return std::nullopt;
    QuietShell quiet;
    const bool answered = Handshake(quiet, link, port, Transfer::Read);
    link.CloseCommPort();
    if (!answered) return std::nullopt;
    return quiet.status[kVersionPanel];
}

void tell(const FleetHooks& hooks, StationState s, const FleetRow* row = nullptr) {
    if (hooks.state) hooks.state(s, row);
}

// The terminal's version line; nullopt when the person stopped meanwhile or no row is left.
std::optional<std::string> waitForTerminal(const FleetJob& job, const std::string& port, const FleetRows& rows,
                                           SerialLink& link, const FleetHooks& hooks) {
    tell(hooks, StationState::Waiting);
    bool asked = false;
    while (!hooks.stopAsked(milliseconds(0))) {
        const FleetRow* next = rows.next();
        if (!next) return std::nullopt;
        if (auto version = probe(link, port)) {
            if (hooks.stopAsked(milliseconds(0))) return std::nullopt;
            return version;
        }
        if (!asked && hooks.waitingForTerminal) hooks.waitingForTerminal(next->row);
        asked = true;
        if (hooks.stopAsked(job.poll)) return std::nullopt;
    }
    return std::nullopt;
}

// Until the terminal written (its version line `written`) no longer answers, or another one
// answers in its place (a version line of its own: swapped quicker than a poll). False when the
// person stopped meanwhile or no row is left to wait for.
bool waitUntilGone(const FleetJob& job, const std::string& port, const FleetRows& rows, SerialLink& link,
                   const FleetHooks& hooks, const std::string& written) {
    while (rows.next()) {
        const auto version = probe(link, port);
        if (!version || *version != written) break;
        if (hooks.stopAsked(job.poll)) return false;
    }
    return rows.next() != nullptr;
}

FleetResult writeRow(const FleetJob& job, const std::string& port, const FleetRow& row, SerialLink& link,
                     const FleetHooks& hooks, const std::string& version) {
    SettingsModel model;
    AppState state;
    {
        BulkUpdate bulk(state);
        readParams(model, job.file, false);
    }
    for (const Assignment& a : row.settings) assign(model, a);

    QuietShell quiet;
    TerminalContext ctx{model, state, quiet, link, port, localTimeNow, hooks.terminal};
    SentSectors sent;
    bool ok = writeTerminal(ctx, &sent);
    if (ok && job.verify) ok = verifySectors(ctx, sent);

    FleetResult r;
    r.row = row.row;
    r.ok = ok;
    r.result = ok ? (job.verify ? "verified" : "written") : "failed: " + quiet.firstError;
    r.shown = ok ? (job.verify ? "已校验" : "已写入") : "失败: " + quiet.firstError;
    r.version = quiet.status[kVersionPanel].empty() ? version : quiet.status[kVersionPanel];
    return r;
}

}  // namespace

FleetSummary runStation(const FleetJob& job, const std::string& port, FleetRows& rows, SerialLink& link,
                        const FleetHooks& hooks) {
    FleetSummary summary;
    std::optional<std::string> written;  // the version line of the terminal written last
    while (rows.next() && !hooks.stopAsked(milliseconds(0))) {
        if (written) tell(hooks, StationState::Leaving);
        if (written && !waitUntilGone(job, port, rows, link, hooks, *written)) break;
        const auto version = waitForTerminal(job, port, rows, link, hooks);
        if (!version) break;
        const FleetRow* row = rows.take();
        if (!row) break;  // another station took the last one meanwhile
        tell(hooks, StationState::Writing, row);
        const FleetResult r = writeRow(job, port, *row, link, hooks, *version);
        written = r.version;
        (r.ok ? summary.written : summary.failed) += 1;
        if (hooks.finished) hooks.finished(r);
    }
    summary.stopped = rows.next() && hooks.stopAsked(milliseconds(0));
    tell(hooks, StationState::Done);
    return summary;
}

}  // namespace tq
