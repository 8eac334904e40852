/*
 * Plain substring checks on the whole chosen path; no file is opened and nothing is normalised.
 */
#include "update/file_names.h"

namespace tq {

bool isDspProgramPath(std::string_view path) { return path.find("DSP") != std::string_view::npos; }

bool isFontLibraryPath(std::string_view path) {
    return path.find("HZK") != std::string_view::npos || path.find("hzk") != std::string_view::npos;
}

}  // namespace tq
