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
        {"write", "FILE.ini [--verify] [--com NAME]",
         "write a parameter file into the terminal (no calibration); --verify reads it back", &writeCommand},
        {"ports", "[COMn=DEVICE]...", "list the serial devices and their COM names; remember a mapping",
         &portsCommand},
        {"backup", "-o FILE.img [--yes] [--com NAME]", "read the terminal's eight sectors raw into a 32 KiB image",
         &backupCommand},
        {"restore", "FILE.img [--sectors 0,1,2] [--verify] --yes [--com NAME]",
         "write a raw backup image back into the terminal", &restoreCommand},
        {"sim", "[--image FILE] [--version TEXT] [--baud N] [--fault CMD:KIND]...",
         "serve a simulated terminal on a pseudo-terminal and print its path", &simCommand},
    };
    return table;
}

}  // namespace tq::cli
