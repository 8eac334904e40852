#include "cli/command_table.h"

#include "cli/commands.h"

namespace tq::cli {

std::span<const Command> commands() {
    static const Command table[] = {
        {"help", "", "list the commands", &helpCommand},
    };
    return table;
}

}  // namespace tq::cli
