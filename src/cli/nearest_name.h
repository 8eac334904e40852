#pragma once
// The name a mistyped word most likely meant ("raed" -> "read", "--outptu" -> "--output").
#include <span>
#include <string>
#include <string_view>

namespace tq::cli {

// The name nearest to given, counting a letter put in, left out, changed or two swapped as one
// step; empty when none is near enough to be what was meant (at most one step for a name of up
// to five letters, two for a longer one, leading dashes not counted) or two are equally near.
std::string nearestName(std::string_view given, std::span<const std::string> names);

}  // namespace tq::cli
