#pragma once
// Whether a file's bytes are a parameter file at all. Loading anything else would set every
// setting to the default of an absent key (the port choice included) without a word, so it is
// refused by the window and by every command that loads one.
#include <string>
#include <string_view>

#include "shell/shell.h"

namespace tq {

enum class ParamFileKind {
    ParamFile,  // text with a [TQ350] section; keys it lacks take their defaults
    Empty,
    Picture,    // PNG, JPEG, GIF, BMP, TIFF or WebP, by its first bytes
    NotText,    // a zero byte, which no text holds (UTF-16 text included)
    NoSection,  // text without a [TQ350] section
};

ParamFileKind paramFileKind(std::string_view bytes);

// True when bytes are a parameter file; otherwise says why path is none and returns false.
[[nodiscard]] bool checkParamFile(Shell& shell, const std::string& path, std::string_view bytes);

}  // namespace tq
