#pragma once
// How a name chosen in the file dialog becomes the parameter file's path. The path is kept
// whole: cutting it short would save to, or load from, another file than the one chosen.
#include <string>

namespace tq {

// Saving: ".ini" is appended unless the path holds ".ini" or ".INI" anywhere (so "a.Ini"
// becomes "a.Ini.ini", and "x.ini/a" stays as it is).
std::string savePathFor(std::string chosen);

// Loading: ".ini" is appended when the path holds no "." anywhere.
std::string loadPathFor(std::string chosen);

}  // namespace tq
