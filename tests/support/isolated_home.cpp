// Every test program runs with config and data folders of its own, so no test reads the
// person's remembered ports, leaves backups in their home or traces to their trace file.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

struct IsolatedHome {
    IsolatedHome() {
        char pattern[] = "/tmp/tq350-home-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();  // better no test than one that writes into a home
        dir = pattern;
        ::setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (dir + "/data").c_str(), 1);
        ::unsetenv("TQ350_TRACE");
    }
    ~IsolatedHome() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
};

const IsolatedHome home;

}  // namespace
