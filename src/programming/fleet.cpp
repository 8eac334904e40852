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
namespace {

using std::chrono::milliseconds;

// The version line of a terminal that answers the handshake now, asked without a word to the
// person; the port is closed again.
std::optional<std::string> probe(SerialLink& link, const std::string& port) {
    QuietShell quiet;
    const bool answered = Handshake(quiet, link, port, Transfer::Read);
    link.CloseCommPort();
    if (!answered) return std::nullopt;
    return quiet.status[kVersionPanel];
}

// False when the person stopped the run meanwhile.
bool waitForTerminal(const FleetJob& job, SerialLink& link, const FleetHooks& hooks, int row, std::string& version) {
    bool asked = false;
    while (!hooks.stopAsked(milliseconds(0))) {
        if (auto v = probe(link, job.port)) {
            version = *v;
            return !hooks.stopAsked(milliseconds(0));
        }
        if (!asked && hooks.waitingForTerminal) hooks.waitingForTerminal(row);
        asked = true;
        if (hooks.stopAsked(job.poll)) return false;
    }
    return false;
}

bool waitUntilGone(const FleetJob& job, SerialLink& link, const FleetHooks& hooks) {
    while (probe(link, job.port))
        if (hooks.stopAsked(job.poll)) return false;
    return true;
}

FleetResult writeRow(const FleetJob& job, const FleetRow& row, SerialLink& link, const FleetHooks& hooks,
                     const std::string& version) {
    SettingsModel model;
    AppState state;
    {
        BulkUpdate bulk(state);
        readParams(model, job.file, false);
    }
    for (const Assignment& a : row.settings) assign(model, a);

    QuietShell quiet;
    TerminalContext ctx{model, state, quiet, link, job.port, localTimeNow, hooks.terminal};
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

FleetSummary runFleet(const FleetJob& job, SerialLink& link, const FleetHooks& hooks) {
    FleetSummary summary;
    for (std::size_t i = 0; i < job.rows.size(); ++i) {
        std::string version;
        if ((i > 0 && !waitUntilGone(job, link, hooks)) ||
            !waitForTerminal(job, link, hooks, job.rows[i].row, version)) {
            summary.stopped = true;
            break;
        }
        const FleetResult r = writeRow(job, job.rows[i], link, hooks, version);
        (r.ok ? summary.written : summary.failed) += 1;
        if (hooks.finished) hooks.finished(r);
    }
    return summary;
}

}  // namespace tq
