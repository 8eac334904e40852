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
        {"write", "FILE.ini [--set KEY=VALUE]... [--dry-run | --verify] [--com NAME]",
         "write a parameter file into the terminal (no calibration); --dry-run shows what it would change, "
         "--verify reads it back",
         &writeCommand},
        {"diff", "A B [--com NAME]", "the settings that differ between files, memory images or the terminal",
         &diffCommand},
        {"fleet", "FILE.ini LIST.csv [--poll MS] [--verify] [--com NAME]",
         "write one file into terminal after terminal, each with its row of LIST", &fleetCommand},
        {"channels", "export FILE.ini -o PLAN.csv [--yes] | import PLAN.csv FILE.ini",
         "the 32 channels of a parameter file as a CSV plan, and a plan (or CHIRP's CSV) back", &channelsCommand},
        {"sms", "--to NUMBER TEXT [--com NAME]",
         "the terminal sends TEXT (UTF-8, at most 80 bytes in GBK) as a short message to NUMBER",
         &smsCommand},
        {"call", "--to NUMBER [--com NAME]", "the terminal places a call to NUMBER", &callCommand},
        {"dsp", "FILE [--com NAME]", "send a new DSP program (its path must hold \"DSP\") to the terminal",
         &dspCommand},
        {"picture", "[--fit|--crop] boot|off|wallpaper FILE [--com NAME]",
         "send a 240 x 320 24-bit bitmap as the boot, power-off or wallpaper picture; any other "
         "picture (PNG, JPEG, BMP) scaled to fit with black bars or cropped to fill",
         &pictureCommand},
        {"font", "FILE [--com NAME]", "send a font library (its path must hold \"HZK\" or \"hzk\")",
         &fontCommand},
        {"test", "[--com NAME] STEP...",
         "enter the terminal's test mode, run test steps (freq, txmd, set, gain, ber, label, ...), leave it",
         &testCommand},
        {"ports", "[COMn=DEVICE]...", "list the serial devices and their COM names; remember a mapping",
         &portsCommand},
        {"backup", "-o FILE.img [--yes] [--com NAME]", "read the terminal's eight sectors raw into a 32 KiB image",
         &backupCommand},
        {"restore", "FILE.img [--sectors 0,1,2] [--verify] --yes [--com NAME]",
         "write a raw backup image back into the terminal", &restoreCommand},
        {"sim", "[--demo] [--image FILE] [--version TEXT] [--baud N] [--fault CMD:KIND]... [--received DIR] [--ber-every MS] [--link PATH]"
         " [--terminals N [--stay MS] [--gap MS]]",
         "serve a simulated terminal on a pseudo-terminal and print its path", &simCommand},
    };
    return table;
}

}  // namespace tq::cli
