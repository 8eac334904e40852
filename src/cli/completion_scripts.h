#pragma once
// The shells' completions of tq350, made from the command table at build time (see
// make_completions.cpp), so that they know every command and option the parser knows.
#include <string>

namespace tq::cli {

// A bash completion script (complete -F _tq350 tq350), needing nothing but bash.
std::string bashCompletion();
// A zsh completion function (#compdef tq350), for a folder on $fpath as the file _tq350.
std::string zshCompletion();

}  // namespace tq::cli
