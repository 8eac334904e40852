// tq350 new FILE [--yes]: the start-up settings as a parameter file.
#include <optional>

#include "cli/commands.h"
#include "cli/console_shell.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "paramfile/param_file_ops.h"
#include "settings/settings_model.h"

namespace tq::cli {
namespace {

// FILE and --yes: the save dialog's answer and the question's; nullopt when anything else.
std::optional<ConsoleAnswers> parse(const Arguments& args) {
    if (!hasOperands(args, 1)) return std::nullopt;
    ConsoleAnswers answers;
    answers.yes = args.given("--yes");
    answers.savePath = args.operands[0];
    return answers;
}

}  // namespace

bool newArguments(const Arguments& args) { return parse(args).has_value(); }

int newCommand(const Arguments& args) {
    const auto answers = parse(args);
    if (!answers) return args.usage();
    SettingsModel model;
    ConsoleShell shell(*answers);
    return saveParamFile(model, shell) == FileOutcome::Done ? kExitOk : kExitFailed;
}

}  // namespace tq::cli
