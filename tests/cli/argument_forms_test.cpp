// The forms every command takes its arguments in, from its row of the command table: --help and
// -h on stdout, --opt=value as --opt value, "--" before words that begin with a dash, the
// nearest command or option for a mistyped one, and usage errors that send nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli/command_table.h"
#include "cli_run.h"
#include "terminal_fixture.h"

namespace tq {
namespace {

// The port option in its equals form, built once so that every command line below passes
// --com=NAME as one word rather than two.
const std::string kCom = "--com=" + std::string(kPort);

// Walks every row of cli::commands(), so a row added to the table is checked with no new test.
// Both --help and -h must exit 0, start stdout with that command's usage line, and leave stderr
// empty.
TEST(ArgumentForms, EveryCommandPrintsItsHelpOnStdoutAndSucceeds) {
    for (const cli::Command& c : cli::commands()) {
        SCOPED_TRACE(c.name);
        const std::string usageLine = std::string("usage: tq350 ") + c.name;
        for (const char* ask : {"--help", "-h"}) {
            CliOutcome r = runCli({c.name, ask});
            EXPECT_EQ(r.code, 0);
            EXPECT_TRUE(r.out.starts_with(usageLine)) << r.out;
            EXPECT_EQ(r.err, "");
        }
        // "help NAME" must print exactly what "NAME --help" prints, and that text must mention the
        // long name of each of the command's options.
        CliOutcome help = runCli({"help", c.name});
        EXPECT_EQ(help.code, 0);
        EXPECT_EQ(help.out, runCli({c.name, "--help"}).out);
        for (const cli::OptionDef& o : c.options) EXPECT_NE(help.out.find(o.longName()), std::string::npos);
    }
}

TEST(ArgumentForms, AMistypedCommandOrOptionIsNamedWithTheNearestOne) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // A near word gets "did you mean"; "xyzzy" has none near, so it gets the hint to run help. An
    // unknown option before the command is reported with no usage line. One after a command
    // follows that command's usage line, and font's "-v" gets no suggestion.
    const Case cases[] = {
        {{"raed"}, "tq350: unknown command 'raed' (did you mean 'read'?)\n"},
        {{"fleat", "a.ini"}, "tq350: unknown command 'fleat' (did you mean 'fleet'?)\n"},
        {{"xyzzy"}, "tq350: unknown command 'xyzzy' (try 'tq350 help')\n"},
        {{"--lnag", "en", "read"}, "tq350: unknown option '--lnag' (did you mean '--lang'?)\n"},
        {{"help", "wirte"}, "tq350: unknown command 'wirte' (did you mean 'write'?)\n"},
        {{"read", "--outptu", "a.ini"},
         "usage: tq350 read -o FILE.ini [--records DIR] [--yes] [--com NAME]\n"
         "tq350 read: unknown option '--outptu' (did you mean '--output'?)\n"},
        {{"write", "a.ini", "--verfy=1"},
         "usage: tq350 write FILE.ini [--set KEY=VALUE]... [--verify | --dry-run] [--com NAME]\n"
         "tq350 write: unknown option '--verfy' (did you mean '--verify'?)\n"},
        {{"font", "-v"}, "usage: tq350 font FILE [--com NAME]\ntq350 font: unknown option '-v'\n"},
    };
    // Every case must exit with 2, the usage-error code, and put nothing on stdout.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        CliOutcome r = runCli(c.args);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.out, "");
    }
}

struct ArgumentFormsOnATerminal : TempDirTest {
    TerminalFixture terminal;
};

TEST_F(ArgumentFormsOnATerminal, EqualsFormsAndTheEndOfTheOptionsWork) {
    const std::string ini = dir + "/a.ini", image = dir + "/b.img";
    // "--output=FILE" must act as "--output FILE"; the write after it reads that same file back,
    // so the order of these runs matters.
    EXPECT_EQ(runCli({"read", "--output=" + ini, kCom}).code, 0);
    EXPECT_TRUE(std::filesystem::exists(ini));
    EXPECT_EQ(runCli({"write", ini, "--set=TA=30", kCom, "--verify"}).code, 0);
    // A short option glued to its value ("-oFILE") and the short "-y"; the image of the terminal's
    // memory comes to 32768 bytes.
    EXPECT_EQ(runCli({"backup", "-o" + image, "-y", kCom}).code, 0);
    EXPECT_EQ(std::filesystem::file_size(image), 32768u);

    // A text that begins with two dashes, after "--".
    CliOutcome sms = runCli({"sms", kCom, "--to=1201", "--", "--late--"});
    EXPECT_EQ(sms.code, 0) << sms.err;
    // The messages the simulated terminal received: exactly one, whose text is the word after
    // "--", dashes included.
    const auto sent = terminal.host.withTerminal([](sim::Terminal& t) { return t.messages; });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].text, "--late--");

    // A file whose name begins with a dash.
    const auto here = std::filesystem::current_path();
    // The working directory moves so that "-n.ini" is a relative name, and it is restored right
    // after the two runs, before any check.
    std::filesystem::current_path(dir);
    EXPECT_EQ(runCli({"new", "--", "-n.ini"}).code, 0);
    CliOutcome shown = runCli({"show", "--", "-n.ini"});
    std::filesystem::current_path(here);
    EXPECT_EQ(shown.code, 0) << shown.err;
    EXPECT_NE(shown.out.find("TA="), std::string::npos);
}

TEST_F(ArgumentFormsOnATerminal, UsageErrorsPrintTheUsageLineAndSendNothing) {
    const std::string ini = dir + "/a.ini";
    std::ofstream(ini) << "[TQ350]\r\n";
    // Each case is refused for a different reason: a missing, empty or repeated value, a value on
    // a flag, two flags the command forbids together, and an unquoted dash-led text. The last four
    // are broken by rules of their own commands.
    const std::vector<std::vector<std::string>> cases = {
        {"read", "--output"},                     // no value
        {"read", "--output=", "x.ini", kCom},     // an empty value
        {"read", "-o", "a.ini", "-o", "b.ini"},   // twice
        {"write", ini, "--verify=yes", kCom},      // a value on a flag
        {"write", ini, "--dry-run", "--verify"},  // the command's own rule
        {"sms", "--to", "1201", "--late--", kCom},  // a text like an option, without "--"
        {"call", "--to=1", "--to", "2", kCom},
        {"restore", ini, "--sectors=9", "--yes", kCom},
        {"test", kCom, "freq", "1"},
        {"ports", "COM99=/dev/x"},
    };
    for (const auto& args : cases) {
        std::string line;
        for (const std::string& a : args) line += a + " ";
        SCOPED_TRACE(line);
        CliOutcome r = runCli(args);
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.starts_with("usage: tq350 " + args[0] + " ")) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // Across all ten refusals the terminal must have received no byte, so each is caught before
    // anything is sent.
    EXPECT_EQ(terminal.wire(), "");
}

}  // namespace
}  // namespace tq
