#pragma once
// What a file given as a channel plan is, when it is none that can be read: another encoding,
// another separator, another program's layout. One sentence each, so the person learns what
// to do instead of reading a refusal per header column.
#include <optional>
#include <string>
#include <string_view>

#include "text/csv.h"

namespace tq::plan {

// Before the file is parsed: UTF-16, or not UTF-8 at all.
std::optional<std::string> foreignEncoding(std::string_view bytes);

// From its header record: another separator, this program's parameter file or fleet list,
// another program's layout, or no layout known here. nullopt when the header names a column of
// our layout or CHIRP's.
std::optional<std::string> foreignHeader(const CsvRecord& header);

}  // namespace tq::plan
