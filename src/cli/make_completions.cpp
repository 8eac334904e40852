// Writes the shells' completions of tq350, made from its command table, at build time:
//
//   make_completions BASH_FILE ZSH_FILE
#include <cstdio>
#include <fstream>
#include <string>

#include "cli/completion_scripts.h"

namespace {

bool write(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (out.flush()) return true;
    std::fprintf(stderr, "make_completions: cannot write %s\n", path);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_completions BASH_FILE ZSH_FILE\n");
        return 2;
    }
    return write(argv[1], tq::cli::bashCompletion()) && write(argv[2], tq::cli::zshCompletion()) ? 0 : 1;
}
