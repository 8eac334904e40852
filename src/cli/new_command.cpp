// tq350 new FILE [--yes]: the start-up settings as a parameter file.
#include <cstdio>

#include "cli/commands.h"
#include "cli/console_shell.h"
#include "paramfile/param_file_ops.h"
#include "settings/settings_model.h"

namespace tq::cli {

int newCommand(const std::vector<std::string>& args) {
    ConsoleAnswers answers;
    for (const std::string& a : args) {
        if (a == "--yes" || a == "-y") answers.yes = true;
        else if (!answers.savePath && !a.empty() && a[0] != '-') answers.savePath = a;
        else {
            std::fprintf(stderr, "usage: tq350 new FILE [--yes]\n");
            return 2;
        }
    }
    if (!answers.savePath) {
        std::fprintf(stderr, "usage: tq350 new FILE [--yes]\n");
        return 2;
    }
    SettingsModel model;
    ConsoleShell shell(answers);
    return saveParamFile(model, shell) == FileOutcome::Done ? 0 : 1;
}

}  // namespace tq::cli
