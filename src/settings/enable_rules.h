#pragma once
// Switches that enable their companion controls while on and disable them while off.
#include <span>
#include <string_view>

namespace tq {

struct EnableRule {
    std::string_view switchName;
    std::span<const std::string_view> companions;
};

// Every rule, in menu-page order (CB_dyna of the group page last).
std::span<const EnableRule> enableRules();

// The companions of a switch; empty when the name is no switch with companions.
std::span<const std::string_view> companionsOf(std::string_view switchName);

}  // namespace tq
