// The man page knows every command and option of the command table, and the completions made
// from the table complete them in bash (run here) and pass zsh's syntax check.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "cli/command_table.h"
#include "cli/completion_scripts.h"
#include "cli_run.h"
#include "program_version.h"

namespace tq {
namespace {

// How roff writes a name: every '-' escaped.
std::string roff(std::string_view name) {
    // Each '-' becomes "\-", so "--lang" becomes "\-\-lang", the form searched for in the page.
    std::string out;
    for (char c : name) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

TEST(PackagingDocs, TheManPageKnowsEveryCommandAndOption) {
    const std::string man = readAll(TQ350_SOURCE_DIR "/packaging/tq350.1");
    // Stops here with one failure, rather than one failure per name, when the page cannot be read.
    ASSERT_FALSE(man.empty());
    auto knows = [&](std::span<const cli::OptionDef> options, const std::string& where) {
        for (const cli::OptionDef& o : options)
            EXPECT_NE(man.find(roff(o.longName())), std::string::npos) << where << " " << o.longName();
    };
    knows(cli::runOptions(), "tq350");
    knows(cli::programOptions(), "tq350");
    for (const cli::Command& c : cli::commands()) {
        const std::string name = c.name;
        // A command counts as documented when it opens a quoted .BI or .BR line followed by a
        // space, or stands alone on a .B line.
        EXPECT_TRUE(man.find("\n.BI \"" + name + " ") != std::string::npos ||
                    man.find("\n.BR \"" + name + " ") != std::string::npos || man.find("\n.B " + name + "\n") != std::string::npos)
            << name << " is not in the man page";
        knows(c.options, name);
    }
}

struct Completion : TempDirTest {
    void SetUp() override {
        TempDirTest::SetUp();
        script = dir + "/tq350.bash";
        std::ofstream(script) << cli::bashCompletion();
        // The empty plan.csv gives the file-name cases something to complete.
        std::ofstream(dir + "/plan.csv") << "";
    }
    // What bash offers for the words, the cursor on the last one.
    std::vector<std::string> offered(const std::vector<std::string>& words) {
        // Writes a script that sources the completion and sets COMP_WORDS to the single-quoted
        // words and COMP_CWORD to the last index. It then calls _tq350 with stderr discarded and
        // prints COMPREPLY one entry per line. Empty lines are dropped, and if bash cannot be
        // started the result is an empty list.
        std::string array;
        for (const std::string& w : words) array += " '" + w + "'";
        const std::string run = dir + "/run.sh";
        std::ofstream(run) << "source '" << script << "'\nCOMP_WORDS=(" << array << ")\nCOMP_CWORD="
                           << words.size() - 1 << "\n_tq350 2>/dev/null\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n";
        std::unique_ptr<FILE, int (*)(FILE*)> out(popen(("bash --norc --noprofile " + run).c_str(), "r"), pclose);
        std::vector<std::string> lines;
        char line[4096];
        while (out && std::fgets(line, sizeof line, out.get())) {
            std::string l(line);
            if (!l.empty() && l.back() == '\n') l.pop_back();
            if (!l.empty()) lines.push_back(l);
        }
        return lines;
    }
    std::string script;
};

bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST_F(Completion, BashCompletesCommandsOptionsAndValuesAsTheParserTakesThem) {
    struct Case {
        std::vector<std::string> words;
        std::vector<std::string> offered;  // among what bash offers
        std::vector<std::string> notOffered = {};
    };
    const std::string plan = dir + "/plan.csv";
    // "--output", "=" are separate words, as bash splits "--output=". After --records only folders
    // are offered, so plan.csv is not, and after "--" no options are offered.
    const Case cases[] = {
        {{"tq350", "rea"}, {"read"}},
        {{"tq350", "--port", "COM3=/dev/x", "--lang", "en", "wri"}, {"write"}},
        {{"tq350", "--la"}, {"--lang"}},
        {{"tq350", "--lang", ""}, {"en", "zh"}},
        {{"tq350", "--port", "CO"}, {"COM3="}},
        {{"tq350", "read", "--o"}, {"--output"}},
        {{"tq350", "read", "-o", dir + "/pl"}, {plan}},
        {{"tq350", "read", "--output", "=", dir + "/pl"}, {plan}},
        {{"tq350", "read", "--records", dir + "/pl"}, {}, {plan}},  // a folder
        {{"tq350", "fleet", "a.ini", "b.csv", "--com", "COM"}, {"COM1", "COM10"}},
        {{"tq350", "test", "--com", "COM3", "fr"}, {"freq"}},
        {{"tq350", "channels", "ex"}, {"export"}},
        {{"tq350", "diff", "t"}, {"terminal"}},
        {{"tq350", "picture", "--fit", "wa"}, {"wallpaper"}},
        {{"tq350", "help", "fl"}, {"fleet"}},
        {{"tq350", "sim", "--ter"}, {"--terminals"}},
        {{"tq350", "sms", "--to", "12", "--", "--"}, {}, {"--com"}},  // after --, operands only
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& w : c.words) line += w + " ";
        SCOPED_TRACE(line);
        const auto got = offered(c.words);
        for (const std::string& o : c.offered) EXPECT_TRUE(has(got, o)) << o;
        for (const std::string& o : c.notOffered) EXPECT_FALSE(has(got, o)) << o;
    }
    // Every option of every command, from its dash.
    for (const cli::Command& c : cli::commands()) {
        const auto got = offered({"tq350", c.name, "-"});
        for (const cli::OptionDef& o : c.options) EXPECT_TRUE(has(got, std::string(o.longName()))) << c.name;
        EXPECT_TRUE(has(got, "--help")) << c.name;
    }
}

TEST_F(Completion, ZshCompletionPassesZshsCheckAndNamesEveryOption) {
    const std::string zsh = cli::zshCompletion();
    const std::string file = dir + "/_tq350";
    std::ofstream(file) << zsh;
    // zsh -n only parses the file, so exit status 0 means its syntax is accepted.
    EXPECT_EQ(std::system(("zsh -n " + file).c_str()), 0);
    for (const cli::Command& c : cli::commands()) {
        // Each command must appear as a case label: four spaces, the name, ")" and a line break.
        EXPECT_NE(zsh.find(std::string("    ") + c.name + ")\n"), std::string::npos) << c.name;
        for (const cli::OptionDef& o : c.options) EXPECT_NE(zsh.find(o.longName()), std::string::npos) << c.name;
    }
}

// One version everywhere: --version and the package's newest release say the project's version
// (the window's caption and version dialog show the same constant).
TEST(PackagingDocs, EveryPlaceSaysTheProjectVersion) {
    const std::string version(kProgramVersion);
    EXPECT_EQ(runCli({"--version"}).out, "tq350 " + version + "\n");
    const std::string changelog = readAll(TQ350_SOURCE_DIR "/packaging/changelog");
    // rfind from position 0 tests only the start, so the changelog's first entry must begin with
    // "tq350 (VERSION) ".
    EXPECT_EQ(changelog.rfind("tq350 (" + version + ") ", 0), 0u) << "the changelog's first entry";
    const std::string metainfo = readAll(TQ350_SOURCE_DIR "/packaging/net.tq350.tq350.metainfo.xml");
    EXPECT_NE(metainfo.find("<releases>\n    <release version=\"" + version + "\""), std::string::npos)
        << "the metainfo's newest release";
}

}  // namespace
}  // namespace tq
