/*
 * Reads and writes one value under [display] in the user config; anything other than exactly
 * "mhz", a missing key included, counts as units.
 */
#include "userfiles/frequency_display_config.h"

#include "userfiles/user_config.h"

namespace tq {
namespace {

constexpr std::string_view kSection = "display", kKey = "frequencies", kMhz = "mhz", kUnits = "units";

}  // namespace

bool frequenciesInMhz() { return readUserConfig().value(kSection, kKey) == kMhz; }

bool rememberFrequenciesInMhz(bool inMhz) { return setUserConfigValue(kSection, kKey, inMhz ? kMhz : kUnits); }

}  // namespace tq
