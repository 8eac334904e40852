// The man page and the bash completion of the package know every command.
#include <gtest/gtest.h>

#include "cli/command_table.h"
#include "cli_run.h"
#include "program_version.h"

namespace tq {
namespace {

TEST(PackagingDocs, TheManPageAndTheCompletionKnowEveryCommand) {
    const std::string man = readAll(TQ350_SOURCE_DIR "/packaging/tq350.1");
    const std::string completion = readAll(TQ350_SOURCE_DIR "/packaging/tq350.bash-completion");
    const std::size_t at = completion.find("local commands=\"") + 16;
    const std::string listed = " " + completion.substr(at, completion.find('"', at) - at) + " ";
    ASSERT_FALSE(man.empty());
    for (const cli::Command& c : cli::commands()) {
        const std::string name = c.name;
        EXPECT_TRUE(man.find("\n.BI \"" + name + " ") != std::string::npos ||
                    man.find("\n.BR \"" + name + " ") != std::string::npos || man.find("\n.B " + name + "\n") != std::string::npos)
            << name << " is not in the man page";
        EXPECT_NE(listed.find(" " + name + " "), std::string::npos)
            << name << " is not in the completion's commands";
    }
}

// One version everywhere: --version and the package's newest release say the project's version
// (the window's caption and version dialog show the same constant).
TEST(PackagingDocs, EveryPlaceSaysTheProjectVersion) {
    const std::string version(kProgramVersion);
    EXPECT_EQ(runCli({"--version"}).out, "tq350 " + version + "\n");
    const std::string changelog = readAll(TQ350_SOURCE_DIR "/packaging/changelog");
    EXPECT_EQ(changelog.rfind("tq350 (" + version + ") ", 0), 0u) << "the changelog's first entry";
    const std::string metainfo = readAll(TQ350_SOURCE_DIR "/packaging/net.tq350.tq350.metainfo.xml");
    EXPECT_NE(metainfo.find("<releases>\n    <release version=\"" + version + "\""), std::string::npos)
        << "the metainfo's newest release";
}

}  // namespace
}  // namespace tq
