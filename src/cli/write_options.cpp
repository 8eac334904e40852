#include "cli/write_options.h"

#include <cstdio>

#include "cli/exit_codes.h"
#include "lang/shown_text.h"
#include "programming/write_preview.h"
#include "text/control_chars.h"

namespace tq::cli {

std::optional<WriteOptions> takeWriteOptions(std::vector<std::string>& args, const char* usageText) {
    WriteOptions options;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--dry-run" || args[i] == "--verify") {
            (args[i] == "--dry-run" ? options.dryRun : options.verify) = true;
            continue;
        }
        if (args[i] != "--set") {
            rest.push_back(args[i]);
            continue;
        }
        const std::string given = i + 1 < args.size() ? args[++i] : std::string();
        const std::size_t eq = given.find('=');
        if (eq == std::string::npos || eq == 0) {
            usage(usageText);
            return std::nullopt;
        }
        std::string rule;
        auto assignment = writeAssignment(given.substr(0, eq), given.substr(eq + 1), rule);
        if (!assignment) {
            std::fprintf(stderr, "tq350: --set %s: %s\n", shownValue(given, std::string::npos).c_str(), shownText(rule).c_str());
            return std::nullopt;
        }
        options.settings.push_back(std::move(*assignment));
    }
    args = std::move(rest);
    return options;
}

int printDryRun(TerminalContext& ctx) {
    std::vector<SettingDifference> changes;
    if (!previewWrite(ctx, changes)) return kExitFailed;
    const std::string lines = differenceLines(changes);
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    return std::fflush(stdout) == 0 ? kExitOk : kExitFailed;
}

}  // namespace tq::cli
