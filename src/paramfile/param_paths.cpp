/*
 * Turns a chosen name into a path: saving appends ".ini" unless either spelling appears anywhere,
 * and loading appends it only when the name has no dot.
 */
#include "paramfile/param_paths.h"

namespace tq {

std::string savePathFor(std::string chosen) {
    if (chosen.find(".ini") == std::string::npos && chosen.find(".INI") == std::string::npos)
        chosen += ".ini";
    return chosen;
}

std::string loadPathFor(std::string chosen) {
    if (chosen.find('.') == std::string::npos) chosen += ".ini";
    return chosen;
}

}  // namespace tq
