/*
 * Turns the flags of `tq350 write` into WriteOptions and prints the dry-run preview. Each --set is
 * split at its first '=' and handed to writeAssignment, which accepts it or fills in the rule it
 * broke.
 */
#include "cli/write_options.h"

#include <cstdio>

#include "cli/exit_codes.h"
#include "lang/shown_text.h"
#include "programming/write_preview.h"
#include "text/control_chars.h"

namespace tq::cli {

std::optional<WriteOptions> writeOptions(const Arguments& args) {
    WriteOptions options;
    options.dryRun = args.given("--dry-run");
    options.verify = args.given("--verify");
    for (const std::string& given : args.values("--set")) {
        const std::size_t eq = given.find('=');
        // A missing '=' or an empty key gets the usage line; "A=B=C" splits at the first '=', so
        // the value is "B=C".
        if (eq == std::string::npos || eq == 0) {
            args.usage();
            return std::nullopt;
        }
        std::string rule;
        auto assignment = writeAssignment(given.substr(0, eq), given.substr(eq + 1), rule);
        if (!assignment) {
            // The message joins the whole argument with the rule that writeAssignment filled in;
            // the first refused --set stops parsing, so later ones are not checked.
            std::fprintf(stderr, "tq350: --set %s: %s\n", shownValue(given, std::string::npos).c_str(), shownText(rule).c_str());
            return std::nullopt;
        }
        options.settings.push_back(std::move(*assignment));
    }
    return options;
}

int printDryRun(TerminalContext& ctx) {
    std::vector<SettingDifference> changes;
    if (!previewWrite(ctx, changes)) return kExitFailed;
    const std::string lines = differenceLines(changes);
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    // The exit status also depends on the flush, so output that could not be written reports
    // failure even though the read succeeded.
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailed;
}

}  // namespace tq::cli
