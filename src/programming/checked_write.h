#pragma once
// The window's write: first, when asked, what it will change in the terminal (the lines
// `tq350 write --dry-run` prints), written only once the person confirms; then, when asked, the
// written sectors read back and compared as `--verify` does.
#include <functional>
#include <string>

#include "programming/terminal_context.h"

namespace tq {

struct WriteChoices {
    bool preview = true;  // show the changes and ask before writing
    bool verify = false;  // read the written sectors back afterwards
};

enum class WriteResult { Written, Refused, Failed };

// confirm gets the change lines (empty when nothing would change) and says whether to write.
// Refused: nothing was written. Failed: the reason has been shown.
WriteResult checkedWrite(TerminalContext& ctx, const WriteChoices& choices,
                         const std::function<bool(const std::string& lines)>& confirm);

}  // namespace tq
