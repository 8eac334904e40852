// tq350 show FILE: the settings that loading FILE on the unlocked test page gives, one
// key=value per line in file order, in UTF-8, for review and diff.
#include <cstdio>

#include "cli/commands.h"
#include "cli/console_shell.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "paramfile/param_file_ops.h"
#include "paramfile/param_keys.h"
#include "paramfile/param_values.h"
#include "settings/app_state.h"
#include "settings/settings_model.h"
#include "text/gbk_text.h"

namespace tq::cli {

bool showArguments(const Arguments& args) { return hasOperands(args, 1); }

int showCommand(const Arguments& args) {
    if (!showArguments(args)) return args.usage();
    ConsoleAnswers answers;
    answers.openPath = args.operands[0];
    answers.page = Page::Test;
    answers.testTab = true;
    ConsoleShell shell(answers);
    SettingsModel model;
    AppState state;
    state.testUnlocked = true;
    if (loadParamFile(model, state, shell) != FileOutcome::Done) return 1;

    for (const ParamKey& key : paramKeys()) {
        auto v = keyValue(model, key);
        if (!v) continue;
        const std::string line = key.key + "=" + toUtf8(GbkText(*v)) + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace tq::cli
