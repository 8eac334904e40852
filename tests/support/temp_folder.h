#pragma once
// A fresh folder under /tmp for a test's files.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace tq {

// The random part never holds a name that the DSP and font checks look for, so a file in the
// folder passes or fails those checks by its own name alone. Empty when no folder could be made.
inline std::string makeTempFolder(std::string_view prefix) {
    for (;;) {
        std::string pattern = "/tmp/" + std::string(prefix) + "-XXXXXX";
        if (!::mkdtemp(pattern.data())) return {};
        bool checkedName = false;
        for (const char* name : {"DSP", "HZK", "hzk"}) checkedName = checkedName || pattern.find(name) != std::string::npos;
        if (!checkedName) return pattern;
        std::filesystem::remove(pattern);
    }
}

}  // namespace tq
