#pragma once
// Grid columns that take only some characters, in typing and from outside (--set, a fleet list,
// a channel plan): the phone book's number holds what a dialled number holds. A cell that
// already holds other characters (read from a file, or the start-up hint) keeps them.
#include <string_view>

#include "settings/setting_def.h"

namespace tq {

struct GridColumnRule {
    std::string_view grid;
    int column;      // from 1, as the settings model counts
    Typing typing;
    int maxBytes;
};

// The rule of a grid's column, or nullptr when the column takes any text.
const GridColumnRule* gridColumnRule(std::string_view grid, int column);

}  // namespace tq
