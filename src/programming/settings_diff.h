#pragma once
// The settings that differ between two sides (parameter files, memory images, the terminal),
// one readable line each, "key: caption: old -> new", grouped by the page that shows them.
#include <string>
#include <vector>

#include "programming/terminal_memory.h"
#include "settings/setting_def.h"

namespace tq {

class SettingsModel;

// One side: settings as a parameter file loads them, or a terminal's memory.
struct ComparedSide {
    const SettingsModel* settings = nullptr;
    // Settings: whether they include the test page's values, which a write then stores too.
    // A memory always does. The test page's settings are compared only when both sides do.
    bool testPage = false;
    const TerminalMemory* memory = nullptr;
};

struct SettingDifference {
    std::string key;      // the parameter file's key
    std::string caption;  // as the window shows it (UTF-8), in the language of the run
    SettingPage page;
    std::string before, after;  // the values, shown (UTF-8); list items in the language of the run
};

// The settings a terminal holds are compared as it would hold them: a settings side is
// written into the other side's memory (between two settings sides, into a blank one) as a
// write stores it, and read back. The keys only a parameter file holds (the port, the message
// to send, the test page's sine wave and test frequencies) are compared as they stand, when
// both sides are settings. In the file's key order, grouped by page in tab order.
std::vector<SettingDifference> compareSides(const ComparedSide& before, const ComparedSide& after);

// One line per difference, each page's lines under a line "[page title]". Texts are shown in
// double quotes (with \" \\ \r \n escaped), list items as "index (item)", check boxes as 0 or 1.
std::string differenceLines(const std::vector<SettingDifference>& differences);

}  // namespace tq
