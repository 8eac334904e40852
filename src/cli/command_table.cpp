/*
 * Holds the data behind the headless commands: option lists for the run, for the program and for
 * each command, and the table tying each command's name to its usage, summary, options, operand
 * kind, run and check functions. Lists shared by several commands (kCom, kVerify, kPortOnly) are
 * defined once and copied into each list. findCommand, the help texts and the parsing all read the
 * same rows, so a new command needs its two functions and one row here.
 */
#include "cli/command_table.h"

#include "cli/commands.h"

namespace tq::cli {
namespace {

// Copied by value into each list that takes one --com; Values::Port lets completion offer port
// names. Not repeatable; fleet defines its own repeatable --com instead.
constexpr OptionDef kCom{"--com", "NAME", "the port: COM1 .. COM10 or a device path (default COM3)", false,
                         Values::Port};
// Shared by write and restore; fleet has its own --verify with a help text of its own.
constexpr OptionDef kVerify{"--verify", nullptr, "read the written sectors back and compare them"};

// Fields follow OptionDef's order: names, value name, help, repeatable, value kind, words. --port
// is the only repeatable one here, --lang offers the words "en zh", and takeRunOptions checks the
// values.
constexpr OptionDef kRunOptions[] = {
    {"--port", "NAME=DEVICE", "open DEVICE for the port name NAME during this run, e.g. COM3=/dev/ttyUSB0", true,
     Values::Assignment},
    {"--trace", "FILE", "write every byte to and from the terminal into FILE", false, Values::File},
    {"--lang", "en|zh", "show every text in English or Chinese during this run", false, Values::Words, "en zh"},
};

// Options that stand in a command's place; invoke answers --version and -h/--help, and commandList
// skips the -h row since it prints the list itself.
constexpr OptionDef kProgramOptions[] = {
    {"--demo", nullptr, "start the window with a simulated terminal behind COM3"},
    {"--screenshot", "DIR", "render every page and dialog to PNG files in DIR", false, Values::Folder},
    {"--version", nullptr, "print the program's version"},
    {"-h,--help", nullptr, "list the commands"},
};

// Short name first, long name last, as OptionDef asks; the command looks the flag up by --yes.
constexpr OptionDef kNewOptions[] = {{"-y,--yes", nullptr, "replace FILE when it exists"}};

// read's row gives no operand kind, so its output file is named through -o.
constexpr OptionDef kReadOptions[] = {
    {"-o,--output", "FILE.ini", "the parameter file to write", false, Values::File},
    {"--records", "DIR", "also write the phone book, messages and call records into DIR as CSV files", false,
     Values::Folder},
    {"-y,--yes", nullptr, "replace FILE.ini when it exists"},
    kCom,
};

// --set is repeatable, each KEY=VALUE kept in order; with no value kind given it is Values::Any,
// and completion offers nothing for it.
constexpr OptionDef kWriteOptions[] = {
    {"--set", "KEY=VALUE", "change a setting after loading the file, checked as the window checks it", true},
    {"--dry-run", nullptr, "print what the write would change; write nothing"},
    kVerify,
    kCom,
};

// diff's only option; its A and B are operands.
constexpr OptionDef kDiffOptions[] = {kCom};

// Unlike kCom this --com is repeatable, one value per port; its help runs over two lines, which
// table continues under the first.
constexpr OptionDef kFleetOptions[] = {
    {"--poll", "MS", "how often to ask a port whether a terminal is there (default 500)"},
    {"--verify", nullptr, "read each write back; a difference fails the row"},
    {"--com", "NAME",
     "a port to program on: COM1 .. COM10 or a device path (default COM3); once per port, to\n"
     "program on several ports at once",
     true, Values::Port},
};

// One list serves both subcommands of channels, and the parenthesis at the end of each help says
// which one uses it; --layout offers the words "tq350 chirp".
constexpr OptionDef kChannelsOptions[] = {
    {"-o,--output", "PLAN.csv", "the plan to write (export)", false, Values::File},
    {"-y,--yes", nullptr, "replace PLAN.csv when it exists (export)"},
    {"--layout", "LAYOUT", "the plan's columns: tq350 (default) or chirp, CHIRP's own (export)", false, Values::Words,
     "tq350 chirp"},
    {"--skip-invalid", nullptr, "import the rows that fit and report each skipped one (import)"},
    {"--renumber", nullptr, "place the rows in file order from channel 1 (import)"},
    {"--first", "N", "place the rows in file order from channel N, 1 to 32 (import)"},
};

// sms and call each have a list of their own, so --to carries a help fitting each command.
constexpr OptionDef kSmsOptions[] = {{"--to", "NUMBER", "the number to send to (at most 20 of 0-9 * #)"}, kCom};
constexpr OptionDef kCallOptions[] = {{"--to", "NUMBER", "the number to call (at most 20 of 0-9 * #)"}, kCom};
// The only option of dsp, font and test.
constexpr OptionDef kPortOnly[] = {kCom};

// --fit and --crop choose how a picture that is not already the screen's bitmap is brought to
// size; the usage line shows them as alternatives.
constexpr OptionDef kPictureOptions[] = {
    {"--fit", nullptr, "any other picture: scaled to fit, the rest black"},
    {"--crop", nullptr, "any other picture: scaled to fill the screen, the overflow cut"},
    kCom,
};

// The output comes through -o; backup's row takes no operand.
constexpr OptionDef kBackupOptions[] = {
    {"-o,--output", "FILE.img", "the image file to write", false, Values::File},
    {"-y,--yes", nullptr, "replace FILE.img when it exists"},
    kCom,
};

// The usage line shows restore's --yes unbracketed, and its help says what it agrees to:
// overwriting the terminal's memory.
constexpr OptionDef kRestoreOptions[] = {
    {"--sectors", "0,1,2", "restore only these sectors (each 0 to 7, once)"},
    kVerify,
    {"-y,--yes", nullptr, "go ahead: the terminal's memory is overwritten"},
    kCom,
};

// --fault is sim's only repeatable option; its help spans many lines of examples and kinds, each
// continued under the first by table.
constexpr OptionDef kSimOptions[] = {
    {"--demo", nullptr,
     "a memory like a terminal in daily use (channels, phone book, messages, call records)\n"
     "and a version line that says so"},
    {"--image", "FILE", "load the eight sectors from a 32 KiB image file", false, Values::File},
    {"--save", "FILE", "write the eight sectors to FILE on exit", false, Values::File},
    {"--version", "TEXT", "the version line (default \"TQ350 SIM V2.31\")"},
    {"--baud", "N", "pace the line at N baud, 10 bits a byte (default 0: no pacing)"},
    {"--fault", "CMD:KIND[=ARG][@TIMES]",
     "spoil a command's answer, e.g. GetVersion:silence, R24C00001000:short=4000,\n"
     "W_FLASH:ack-on=2, FL_E7:wrong-ack, W24C_DATA:silence, R24C00001000:disconnect=100,\n"
     "FL_E:delay=500; DSP_UPDATE:silence, DSP_HEAD:refuse=258, DSP_CELL3:silence,\n"
     "D_HZK:wrong-ack, D_HZK_DIGIT:ack-on=10, D_FRAME5:disconnect=0, S_Mess_NUMBER:silence,\n"
     "S_Mess_TEXT:reply=e; kinds: silence wrong-ack long-line[=N] wrong-version[=TEXT]\n"
     "short=N ack-on=N disconnect=N delay=MS refuse=CODE reply=TEXT store-changed=N\n"
     "(W24C_DATA:store-changed=N keeps written sectors with byte N changed) garbage[=N]\n"
     "(line noise instead of the answer, top bits set); @TIMES limits the count",
     true},
    {"--transcript", "FILE", "write every byte received to FILE on exit", false, Values::File},
    {"--received", "DIR",
     "write each DSP program, font library and picture received into DIR (pictures as\n"
     "bitmaps); without it they are only reported",
     false, Values::Folder},
    {"--ber-every", "MS", "period of the bit-error reports after \"BER1\" (default 200)"},
    {"--link", "PATH",
     "also reachable as PATH, a link to the pseudo-terminal made while it runs, as a USB\n"
     "adapter has its /dev/serial/by-id name",
     false, Values::File},
    {"--terminals", "N",
     "N terminals one after another, as at a bench: each leaves the line --stay MS after its\n"
     "first sector write (default 1000), the next comes --gap MS later (default 300); their\n"
     "version lines end in #1, #2, ..."},
    {"--stay", "MS", "with --terminals: how long each stays after its first write"},
    {"--gap", "MS", "with --terminals: how long the line stays empty before the next"},
};

// The space-separated words completion offers for test's operands, as Values::Words takes them;
// the arguments of each step are spelled out in the row's details.
constexpr const char* kTestSteps = "freq txmd txad ctcss rxad dtmf talk mute digital analog emphasis set gain battery label ber wait";

}  // namespace

// The arrays have static storage, so these spans stay valid for the whole run.
std::span<const OptionDef> runOptions() { return kRunOptions; }
std::span<const OptionDef> programOptions() { return kProgramOptions; }

// A function-local static array, built on the first call and kept to the end of the program, so
// the pointers findCommand hands out stay valid.
std::span<const Command> commands() {
    // Each row gives name, usage, summary, options, operands as {kind, words}, run, check, and
    // optionally details, which commandHelp prints under the usage line. {} for options means none
    // beyond the -h, --help row every command gets; the row order is the order commandList prints.
    static const Command table[] = {
        {"help", "[COMMAND]", "list the commands, or print one command's options", {},
         {Values::Command}, &helpCommand, &helpArguments},
        {"new", "FILE [--yes]", "write the start-up settings as a parameter file", kNewOptions, {Values::File},
         &newCommand, &newArguments},
        {"show", "FILE", "print the settings a parameter file loads, one key=value per line", {},
         {Values::File}, &showCommand, &showArguments},
        {"read", "-o FILE.ini [--records DIR] [--yes] [--com NAME]",
         "read the terminal into a parameter file (and its records as CSV files)", kReadOptions, {}, &readCommand,
         &readArguments},
        {"write", "FILE.ini [--set KEY=VALUE]... [--verify | --dry-run] [--com NAME]",
         "write a parameter file into the terminal (no calibration); --dry-run shows what it would change, "
         "--verify reads it back",
         kWriteOptions, {Values::File}, &writeCommand, &writeArguments},
        {"diff", "A B [--com NAME]   (A, B: FILE.ini, a 32 KiB image, or terminal)",
         "the settings that differ between files, memory images or the terminal", kDiffOptions,
         {Values::File, "terminal"}, &diffCommand, &diffArguments},
        {"fleet", "FILE.ini LIST.csv [--poll MS] [--verify] [--com NAME]...",
         "write one file into terminal after terminal, each with its row of LIST, on one port or several at once",
         kFleetOptions, {Values::File}, &fleetCommand, &fleetArguments},
        {"channels",
         "export FILE.ini -o PLAN.csv [--layout chirp] [--yes] | "
         "channels import PLAN.csv FILE.ini [--skip-invalid] [--renumber | --first N]",
         "the 32 channels of a parameter file as a CSV plan, and a plan (or CHIRP's CSV) back", kChannelsOptions,
         {Values::File, "export import"}, &channelsCommand, &channelsArguments},
        {"sms", "--to NUMBER TEXT [--com NAME]",
         "the terminal sends TEXT (UTF-8, at most 80 bytes in GBK) as a short message to NUMBER", kSmsOptions, {},
         &smsCommand, &smsArguments},
        {"call", "--to NUMBER [--com NAME]", "the terminal places a call to NUMBER", kCallOptions, {}, &callCommand,
         &callArguments},
        {"dsp", "FILE [--com NAME]", "send a new DSP program (its path must hold \"DSP\") to the terminal", kPortOnly,
         {Values::File}, &dspCommand, &dspArguments},
        {"picture", "[--fit|--crop] boot|off|wallpaper FILE [--com NAME]",
         "send a 240 x 320 24-bit bitmap as the boot, power-off or wallpaper picture; any other "
         "picture (PNG, JPEG, BMP) scaled to fit with black bars or cropped to fill",
         kPictureOptions, {Values::File, "boot off wallpaper"}, &pictureCommand, &pictureArguments},
        {"font", "FILE [--com NAME]", "send a font library (its path must hold \"HZK\" or \"hzk\")", kPortOnly,
         {Values::File}, &fontCommand, &fontArguments},
        {"test", "[--com NAME] STEP...",
         "enter the terminal's test mode, run test steps (freq, txmd, set, gain, ber, label, ...), leave it",
         kPortOnly, {Values::Words, kTestSteps}, &testCommand, &testArguments,
         "  steps: freq TX RX | txmd | txad | ctcss | rxad | dtmf | talk | mute | digital | analog\n"
         "         | emphasis on|off | set NAME VALUE | gain 0..4 | battery 1|4 | label TEXT\n"
         "         | ber SECONDS | wait MS"},
        {"ports", "[COMn=DEVICE]...   (COM1 .. COM10; DEVICE a path or a name in /dev; COMn= forgets)",
         "list the serial devices and their COM names; remember a mapping", {}, {Values::Assignment},
         &portsCommand, &portsArguments},
        {"backup", "-o FILE.img [--yes] [--com NAME]", "read the terminal's eight sectors raw into a 32 KiB image",
         kBackupOptions, {}, &backupCommand, &backupArguments},
        {"restore", "FILE.img [--sectors 0,1,2] [--verify] --yes [--com NAME]",
         "write a raw backup image back into the terminal", kRestoreOptions, {Values::File}, &restoreCommand,
         &restoreArguments},
        {"sim",
         "[--demo] [--image FILE] [--save FILE] [--version TEXT] [--baud N] [--fault CMD:KIND]... "
         "[--transcript FILE] [--received DIR] [--ber-every MS] [--link PATH] [--terminals N [--stay MS] [--gap MS]]",
         "serve a simulated terminal on a pseudo-terminal and print its path", kSimOptions, {}, &simCommand,
         &simArguments,
         "  Prints the pseudo-terminal's path, then serves until interrupted (Ctrl-C).\n"
         "  Point a port at it: TQ350_COM3=<path> tq350"},
    };
    // The array converts to a span over all its rows.
    return table;
}

// Exact, case-sensitive match on the name, first row winning; nullptr for any other word, which
// helpCommand and invoke report through unknownCommand and helpArguments turns into a failed
// check.
const Command* findCommand(std::string_view name) {
    for (const Command& c : commands())
        if (name == c.name) return &c;
    return nullptr;
}

}  // namespace tq::cli
