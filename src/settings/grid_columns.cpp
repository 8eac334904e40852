#include "settings/grid_columns.h"

namespace tq {
namespace {

// The number field of a phone book entry is 20 bytes.
constexpr GridColumnRule kRules[] = {
    {"SGPhoneBook", 2, Typing::CalledNumber, 20},
};

}  // namespace

const GridColumnRule* gridColumnRule(std::string_view grid, int column) {
    for (const GridColumnRule& r : kRules)
        if (r.grid == grid && r.column == column) return &r;
    return nullptr;
}

}  // namespace tq
