// tq350 channels export FILE.ini -o PLAN.csv [--yes] | channels import PLAN.csv FILE.ini:
// the 32 channels of a parameter file as a spreadsheet plan, and a plan (ours or CHIRP's)
// back into the file. An import changes nothing unless every cell stands.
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

constexpr const char* kUsage = "channels export FILE.ini -o PLAN.csv [--yes] | channels import PLAN.csv FILE.ini";

int exportPlan(const std::string& file, const std::string& plan, bool yes) {
    ConsoleShell shell;
    if (isExistingFile(plan) && !yes) {
        std::fprintf(stderr, "tq350: %s exists; give --yes to replace it\n", plan.c_str());
        return kExitFailed;
    }
    const auto bytes = loadFileBytes(file, shell);
    if (!bytes) return kExitFailed;
    SettingsModel model;
    readParams(model, IniDocument(*bytes), false);
    if (!replaceFile(plan, exportChannelPlan(model))) {
        std::fprintf(stderr, "tq350: cannot write %s\n", plan.c_str());
        return kExitFailed;
    }
    return kExitOk;
}

int importPlan(const std::string& plan, const std::string& file) {
    const auto csv = readFileBytes(plan);
    if (!csv) {
        std::fprintf(stderr, "tq350: cannot read %s\n", plan.c_str());
        return kExitFailed;
    }
    ConsoleShell shell;
    const auto bytes = loadFileBytes(file, shell);
    if (!bytes) return kExitFailed;

    const ChannelPlan channels = readChannelPlan(*csv);
    for (const RefusedCell& cell : channels.refused)
        std::fprintf(stderr, "tq350: %s: %s\n", plan.c_str(), shownText(describe(cell)).c_str());
    if (!channels.refused.empty()) return kExitFailed;

    // Only the keys the plan sets change; every other line of the file stays as it is.
    IniDocument doc(*bytes);
    for (const Assignment& a : channels.settings) doc.setValue(kParamSection, a.key->key, a.value);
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

// "export FILE -o PLAN [--yes]" or "import PLAN FILE".
struct ChannelsArgs {
    bool exporting = false;
    std::string file, plan;
    bool yes = false;
};

std::optional<ChannelsArgs> parse(const std::vector<std::string>& args) {
    ChannelsArgs c;
    if (args.size() >= 4 && args[0] == "export") {
        c.exporting = true;
        for (std::size_t i = 1; i < args.size(); ++i) {
            if (args[i] == "-o" && i + 1 < args.size() && c.plan.empty()) c.plan = args[++i];
            else if (args[i] == "--yes" || args[i] == "-y") c.yes = true;
            else if (!args[i].empty() && args[i][0] != '-' && c.file.empty()) c.file = args[i];
            else return std::nullopt;
        }
        if (c.file.empty() || c.plan.empty()) return std::nullopt;
        return c;
    }
    if (args.size() == 3 && args[0] == "import" && !args[1].empty() && args[1][0] != '-' && !args[2].empty() &&
        args[2][0] != '-') {
        c.plan = args[1];
        c.file = args[2];
        return c;
    }
    return std::nullopt;
}

}  // namespace

bool channelsArguments(const std::vector<std::string>& args) { return parse(args).has_value(); }

int channelsCommand(const std::vector<std::string>& args) {
    const auto c = parse(args);
    if (!c) return usage(kUsage);
    return c->exporting ? exportPlan(c->file, c->plan, c->yes) : importPlan(c->plan, c->file);
}

}  // namespace tq::cli
