#pragma once
// The keys of the parameter file, in the order a new file holds them, each with the value that
// loading uses when the key is absent. This is the file's own order and defaults, which differ
// from the catalogue's start-up values.
#include <string>
#include <vector>

#include "settings/setting_def.h"

namespace tq {

inline constexpr const char* kParamSection = "TQ350";
inline constexpr const char* kPhoneBookGrid = "SGPhoneBook";

struct ParamKey {
    std::string key;      // as written in the file
    std::string setting;  // the setting it holds: the key itself, or the phone book grid
    Kind kind = Kind::Text;
    int column = 0, row = 0;  // phone book cells only
    std::string absent;       // ASCII
    bool testPage = false;    // read only on the unlocked, shown test page
};

// All 1002 keys in file order; the 58 test-page keys come last.
const std::vector<ParamKey>& paramKeys();

}  // namespace tq
