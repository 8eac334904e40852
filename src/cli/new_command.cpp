// tq350 new FILE [--yes]: the start-up settings as a parameter file.
#include <optional>

#include "cli/commands.h"
#include "cli/console_shell.h"
#include "cli/exit_codes.h"
#include "paramfile/param_file_ops.h"
#include "settings/settings_model.h"

namespace tq::cli {
namespace {

// FILE and --yes: the save dialog's answer and the question's; nullopt when anything else.
std::optional<ConsoleAnswers> parse(const std::vector<std::string>& args) {
    ConsoleAnswers answers;
    for (const std::string& a : args) {
        if (a == "--yes" || a == "-y") answers.yes = true;
        else if (!answers.savePath && !a.empty() && a[0] != '-') answers.savePath = a;
        else return std::nullopt;
    }
    if (!answers.savePath) return std::nullopt;
    return answers;
}

}  // namespace

bool newArguments(const std::vector<std::string>& args) { return parse(args).has_value(); }

int newCommand(const std::vector<std::string>& args) {
    const auto answers = parse(args);
    if (!answers) return usage("new FILE [--yes]");
    SettingsModel model;
    ConsoleShell shell(*answers);
    return saveParamFile(model, shell) == FileOutcome::Done ? kExitOk : kExitFailed;
}

}  // namespace tq::cli
