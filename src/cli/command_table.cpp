#include "cli/command_table.h"

#include "cli/commands.h"

namespace tq::cli {

std::span<const Command> commands() {
    static const Command table[] = {
        {"help", "", "list the commands", &helpCommand},
        {"new", "FILE [--yes]", "write the start-up settings as a parameter file", &newCommand},
        {"show", "FILE", "print the settings a parameter file loads, one key=value per line", &showCommand},
        {"read", "-o FILE.ini [--records DIR] [--yes] [--com NAME]",
         "read the terminal into a parameter file (and its records as CSV files)", &readCommand},
        {"write", "FILE.ini [--set KEY=VALUE]... [--dry-run] [--com NAME]",
         "write a parameter file into the terminal (no calibration); --dry-run shows what it would change",
         &writeCommand},
        {"diff", "A B [--com NAME]", "the settings that differ between files, memory images or the terminal",
         &diffCommand},
        {"fleet", "FILE.ini LIST.csv [--poll MS] [--com NAME]",
         "write one file into terminal after terminal, each with its row of LIST", &fleetCommand},
        {"channels", "export FILE.ini -o PLAN.csv [--yes] | import PLAN.csv FILE.ini",
         "the 32 channels of a parameter file as a CSV plan, and a plan (or CHIRP's CSV) back", &channelsCommand},
        {"sim", "[--image FILE] [--version TEXT] [--baud N] [--fault CMD:KIND]...",
         "serve a simulated terminal on a pseudo-terminal and print its path", &simCommand},
    };
    return table;
}

}  // namespace tq::cli
