// The man page and the bash completion of the package know every command.
#include <gtest/gtest.h>

#include "cli/command_table.h"
#include "cli_run.h"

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

}  // namespace
}  // namespace tq
