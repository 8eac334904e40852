/*
 * Holds the run's device roots in a function-local static that setSystemRoots replaces whole.
 */
#include "link/system_roots.h"

#include <utility>

namespace tq {
namespace {

SystemRoots& roots() {
    static SystemRoots r;
    return r;
}

}  // namespace

const SystemRoots& systemRoots() { return roots(); }

void setSystemRoots(SystemRoots r) { roots() = std::move(r); }

}  // namespace tq
