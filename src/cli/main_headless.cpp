// The program without its window: only the headless commands.
#include <cstdio>

#include "cli/cli.h"

int main(int argc, char** argv) {
    auto code = tq::cli::run({argv + 1, argv + argc});
    if (!code) {
        std::fprintf(stderr, "tq350: built without the window; see 'tq350 help'\n");
        return 2;
    }
    return *code;
}
