// tq350 channels export FILE.ini -o PLAN.csv [--layout chirp] [--yes] | channels import PLAN.csv
// FILE.ini [--skip-invalid] [--renumber | --first N]: the 32 channels of a parameter file as a
// spreadsheet plan (ours or CHIRP's), and a plan (ours or CHIRP's) back into the file. Without
// --skip-invalid an import changes nothing unless every cell stands.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "lang/shown_text.h"
#include "paramfile/file_bytes.h"
#include "paramfile/ini_document.h"
#include "paramfile/param_file_ops.h"
#include "paramfile/param_paths.h"
#include "paramfile/param_values.h"
#include "programming/channel_plan.h"

namespace tq::cli {
namespace {

// Each message is prefixed with the plan's path and passed through shownText before it goes to
// stderr.
void say(const std::string& plan, std::string_view text) {
    std::fprintf(stderr, "tq350: %s: %s\n", plan.c_str(), shownText(text).c_str());
}

// The replace check comes before anything is read. The parameter file is loaded (loadFileBytes
// reports its own failure through shell) and read into a model, which is exported either as a
// CHIRP plan, whose notes are reported, or in the program's own layout.
int exportPlan(const std::string& file, const std::string& plan, bool yes, bool chirp) {
    ConsoleShell shell;
    if (isExistingFile(plan) && !yes) {
        std::fprintf(stderr, "tq350: %s exists; give --yes to replace it\n", plan.c_str());
        return kExitFailed;
    }
    const auto bytes = loadFileBytes(file, shell);
    if (!bytes) return kExitFailed;
    SettingsModel model;
    readParams(model, IniDocument(*bytes), false);
    std::vector<std::string> notes;
    const std::string csv = chirp ? exportChirpPlan(model, notes) : exportChannelPlan(model);
    for (const std::string& note : notes) say(plan, note);
    if (!replaceFile(plan, csv)) {
        std::fprintf(stderr, "tq350: cannot write %s\n", plan.c_str());
        return kExitFailed;
    }
    return kExitOk;
}

// The plan is read first, and a failure to read it is reported here. The parameter file is loaded
// afterwards.
int importPlan(const std::string& plan, const std::string& file, const PlanOptions& options) {
    const auto csv = readFileBytes(plan);
    if (!csv) {
        std::fprintf(stderr, "tq350: cannot read %s\n", plan.c_str());
        return kExitFailed;
    }
    ConsoleShell shell;
    const auto bytes = loadFileBytes(file, shell);
    if (!bytes) return kExitFailed;

    const ChannelPlan channels = readChannelPlan(*csv, options);
    // With --skip-invalid, and unless the whole file was refused, only the skipped rows are
    // reported; otherwise every refused cell is.
    if (options.skipInvalid && !channels.fileRefused) {
        for (const std::string& line : skippedRows(channels)) say(plan, line);
    } else {
        for (const RefusedCell& cell : channels.refused) say(plan, describe(cell));
    }
    // A hint naming --renumber is printed when a channel number was refused and neither --first
    // nor --renumber was given (first stays 0).
    const bool numbers = std::any_of(channels.refused.begin(), channels.refused.end(),
                                     [](const RefusedCell& c) { return c.rule == kChannelNumberRule; });
    if (numbers && options.first == 0)
        std::fprintf(stderr, "tq350: %s\n", shownText("用--renumber可按行的顺序从信道1排起").c_str());
    // Warnings are reported in either case and do not stop the import.
    for (const RefusedCell& cell : channels.warnings) say(plan, describe(cell));
    if (options.skipInvalid && !channels.fileRefused)
        std::printf("%s\n", shownText("已导入" + std::to_string(channels.rowsTaken) + "行, 跳过" +
                                      std::to_string(channels.rowsRefused) + "行")
                                .c_str());
    // The command fails only when something was refused and no settings are left; any settings
    // readChannelPlan kept are still written.
    if (!channels.refused.empty() && channels.settings.empty()) return kExitFailed;

    // Only the keys the plan sets change; every other line of the file stays as it is.
    IniDocument doc(*bytes);
    // Each key is set in place in kParamSection. A failure returns before replaceFile, so the file
    // on disk stays unchanged.
    for (const Assignment& a : channels.settings)
        if (!doc.setValue(kParamSection, a.key->key, a.value)) return kExitFailed;  // checked cells cannot fail
    // The document is written to loadPathFor(file), and the closing message names that path.
    const std::string path = loadPathFor(file);
    if (!replaceFile(path, doc.bytes())) {
        std::fprintf(stderr, "tq350: cannot write %s\n", path.c_str());
        return kExitFailed;
    }
    const std::string done = std::to_string(channels.settings.size()) + "个设置: 从" + plan + "写入" + path;
    std::printf("%s\n", shownText(done).c_str());
    return kExitOk;
}

}  // namespace

namespace {

// "export FILE -o PLAN [--layout chirp] [--yes]" or "import PLAN FILE [--skip-invalid]
// [--renumber | --first N]".
struct ChannelsArgs {
    // file is always the parameter file and plan the CSV, in both directions; exporting picks
    // which way the data goes.
    bool exporting = false;
    std::string file, plan;
    bool yes = false, chirp = false;
    PlanOptions options;
};

// Operand 0 picks the direction. Options that belong to the other direction make the line wrong,
// so "export ... --first 3" and "import ... --yes" print the usage.
std::optional<ChannelsArgs> parse(const Arguments& args) {
    const std::vector<std::string>& words = args.operands;
    const bool exporting = !words.empty() && words[0] == "export";
    const bool importing = !words.empty() && words[0] == "import";
    const bool importOptions = args.given("--skip-invalid") || args.given("--renumber") || args.given("--first");
    if (exporting && hasOperands(args, 2) && args.given("--output") && !importOptions) {
        const auto layout = args.value("--layout");
        // --layout takes only chirp or tq350; tq350 gives the same layout as leaving the option
        // out.
        if (layout && *layout != "chirp" && *layout != "tq350") return std::nullopt;
        // Example: "export radio.ini -o plan.csv" gives file radio.ini and plan plan.csv. layout
        // == "chirp" is false when --layout is absent.
        ChannelsArgs c{true, words[1], *args.value("--output"), args.given("--yes"), layout == "chirp", {}};
        return c;
    }
    if (importing && hasOperands(args, 3) && !args.given("--output") && !args.given("--yes") && !args.given("--layout")) {
        // Import operands come plan first, then file: "import plan.csv radio.ini" gives plan
        // plan.csv and file radio.ini.
        ChannelsArgs c{false, words[2], words[1], false, false, {}};
        c.options.skipInvalid = args.given("--skip-invalid");
        // --first wins over --renumber when both are given; --renumber alone means 1, and giving
        // neither leaves first at 0.
        if (const auto first = args.value("--first")) {
            int n = 0;
            const auto [end, error] = std::from_chars(first->data(), first->data() + first->size(), n);
            // from_chars must consume the whole value: "3x" stops early and is refused, as are 0
            // and 33, while "12" gives first 12.
            if (error != std::errc() || end != first->data() + first->size() || n < 1 || n > 32) return std::nullopt;
            c.options.first = n;
        } else if (args.given("--renumber")) {
            c.options.first = 1;
        }
        return c;
    }
    return std::nullopt;
}

}  // namespace

bool channelsArguments(const Arguments& args) { return parse(args).has_value(); }

int channelsCommand(const Arguments& args) {
    const auto c = parse(args);
    if (!c) return args.usage();
    // A line that fails parse prints the usage; otherwise the direction picks the export or import
    // path.
    return c->exporting ? exportPlan(c->file, c->plan, c->yes, c->chirp) : importPlan(c->plan, c->file, c->options);
}

}  // namespace tq::cli
