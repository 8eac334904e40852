#pragma once
// The list of a fleet run: a CSV file whose header names settings (Euser_id,E_username) and
// whose rows give one terminal's values each.
#include <string>
#include <string_view>
#include <vector>

#include "programming/fleet.h"

namespace tq::cli {

// The rows of the list; an empty cell keeps the file's value, a row of empty cells is skipped.
// On a refusal every refused cell is put in `refused`, one line each naming its row, column
// and rule, and nothing is returned.
std::vector<FleetRow> fleetRows(std::string_view csv, std::vector<std::string>& refused);

}  // namespace tq::cli
