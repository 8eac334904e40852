/*
 * Finds the config and data folders from the XDG variables, falling back to folders under the home
 * folder.
 */
#include "userfiles/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace tq {
namespace {

std::string home() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    // With neither HOME nor a passwd entry, the folders fall under the working directory, for
    // example ./.config/tq350.
    return ".";
}

std::string folder(const char* variable, const char* fallback) {
    const char* v = std::getenv(variable);
    // Only an absolute value counts, so XDG_CONFIG_HOME=conf falls back to the home folder plus
    // /.config.
    const std::string base = v && *v == '/' ? std::string(v) : home() + fallback;
    return base + "/tq350";
}

}  // namespace

std::string configFolder() { return folder("XDG_CONFIG_HOME", "/.config"); }

std::string dataFolder() { return folder("XDG_DATA_HOME", "/.local/share"); }

}  // namespace tq
