// tq350 restore FILE.img [--sectors 0,1,2] [--verify] --yes [--com NAME]: a raw backup back into
// the terminal, sector by sector with the commands a write uses, then "FLUSH\r". A 32 KiB image
// restores all eight sectors unless --sectors names some; a 4 KiB sector-0 backup restores
// sector 0 only.
#include <algorithm>
#include <cstdio>
#include <optional>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "programming/memory_image.h"
#include "programming/restore_sectors.h"
#include "programming/verify_sectors.h"

namespace tq::cli {
namespace {

// The parsed command line; sectors stays empty unless --sectors was given, and in that case the
// image's own sector list is used.
struct RestoreArgs {
    std::string port;
    std::string file;
    std::optional<std::vector<int>> sectors;
    bool verify = false;
    bool yes = false;
};

// "0,1,2": sector numbers 0 to 7, each once.
std::optional<std::vector<int>> parseSectors(const std::string& text) {
    std::vector<int> sectors;
    // Each item must be exactly one digit from 0 to 7, followed by a comma or the end. "0,1" gives
    // {0, 1}, while "", "1,,2", "10" and a trailing comma are refused because comma is not at+1.
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        if (comma != at + 1 || text[at] < '0' || text[at] > '7') return std::nullopt;
        const int n = text[at] - '0';
        // A repeated sector, such as "1,1", is refused.
        if (std::find(sectors.begin(), sectors.end(), n) != sectors.end()) return std::nullopt;
        sectors.push_back(n);
        at = comma + 1;
    }
    return sectors;
}

std::optional<RestoreArgs> parse(const Arguments& args) {
    if (!hasOperands(args, 1)) return std::nullopt;
    RestoreArgs r{args.port(), args.operands[0], std::nullopt, args.given("--verify"), args.given("--yes")};
    if (const auto sectors = args.value("--sectors")) {
        r.sectors = parseSectors(*sectors);
        if (!r.sectors) return std::nullopt;
    }
    return r;
}

}  // namespace

bool restoreArguments(const Arguments& args) {
    // Without --yes the arguments count as incomplete here, though restoreCommand answers that
    // case with its own message.
    const auto parsed = parse(args);
    return parsed && parsed->yes;
}

int restoreCommand(const Arguments& args) {
    const auto parsed = parse(args);
    if (!parsed) return args.usage();
    // Answered with the usage code, not the failure code, since nothing has been attempted.
    if (!parsed->yes) {
        std::fprintf(stderr, "tq350: restore overwrites the terminal's memory; give --yes to go ahead\n");
        return kExitUsage;
    }
    std::string error;
    auto image = loadMemoryImage(parsed->file, error);
    if (!image) {
        std::fprintf(stderr, "tq350: %s\n", error.c_str());
        return kExitFailed;
    }
    const std::vector<int> sectors = parsed->sectors.value_or(image->sectors);
    // Checked before the port is opened, so a request for a sector the image lacks sends nothing.
    for (int s : sectors)
        if (std::find(image->sectors.begin(), image->sectors.end(), s) == image->sectors.end()) {
            std::fprintf(stderr, "tq350: %s is a sector-0 backup; it restores sector 0 only\n", parsed->file.c_str());
            return kExitFailed;
        }

    TerminalSession session(parsed->port);
    auto ctx = session.context();
    SentSectors sent;
    // sent records what went out, and the optional verify pass works from that record.
    if (!restoreSectors(ctx, image->memory, sectors, &sent)) return kExitFailed;
    if (parsed->verify && !verifySectors(ctx, sent)) return kExitFailed;
    return kExitOk;
}

}  // namespace tq::cli
