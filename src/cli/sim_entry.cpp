// tq350 sim [--demo] [options]: the simulated terminal, with the demonstration memory on request.
#include <charconv>
#include <cstdio>
#include <optional>

#include "cli/commands.h"
#include "cli/demo_terminal.h"
#include "cli/exit_codes.h"
#include "sim/fault.h"
#include "sim/sim_command.h"

namespace tq::cli {
namespace {

// A whole number of at least `least`, or nullopt after saying what is wrong.
std::optional<int> number(std::string_view option, const std::string& v, int least) {
    int n = 0;
    // from_chars must consume the whole value. "96x" fails on end, "0" for --terminals fails on
    // least, and a leading space or plus sign is not accepted.
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size() || n < least) {
        std::fprintf(stderr, "tq350 sim: %.*s takes a number from %d: %s\n", static_cast<int>(option.size()),
                     option.data(), least, v.c_str());
        return std::nullopt;
    }
    return n;
}

// Each number option, its least value and where it goes.
struct NumberOption {
    std::string_view name;
    int least;
    // A captureless lambda converts to this function pointer, which lets kNumbers be constexpr.
    void (*set)(SimulatorOptions& o, int n);
};

constexpr NumberOption kNumbers[] = {
    {"--baud", 0, [](SimulatorOptions& o, int n) { o.host.baud = n; }},
    {"--ber-every", 1, [](SimulatorOptions& o, int n) { o.terminal.berEvery = std::chrono::milliseconds(n); }},
    {"--terminals", 1, [](SimulatorOptions& o, int n) { o.terminals = n; }},
    {"--stay", 0, [](SimulatorOptions& o, int n) { o.times.stay = std::chrono::milliseconds(n); }},
    {"--gap", 0, [](SimulatorOptions& o, int n) { o.times.gap = std::chrono::milliseconds(n); }},
};

// nullopt (after saying why) when a value is wrong.
std::optional<SimulatorOptions> parse(const Arguments& args) {
    // sim takes no operands; usage is printed here because simCommand only returns the code.
    if (!args.operands.empty()) {
        args.usage();
        return std::nullopt;
    }
    SimulatorOptions o;
    // Applied first, so --version and each --fault below change the demonstration terminal instead
    // of being replaced by it.
    if (args.given("--demo")) o.terminal = demoTerminal();
    o.image = args.value("--image");
    o.save = args.value("--save");
    o.transcript = args.value("--transcript");
    o.received = args.value("--received");
    if (const auto link = args.value("--link")) o.host.link = *link;
    if (const auto version = args.value("--version")) o.terminal.version = *version;
    // A rejected number ends parsing at once; options set earlier in kNumbers are dropped with the
    // whole result.
    for (const NumberOption& n : kNumbers) {
        const auto v = args.value(n.name);
        if (!v) continue;
        const auto value = number(n.name, *v, n.least);
        if (!value) return std::nullopt;
        n.set(o, *value);
    }
    // --fault may be repeated, and each value adds one fault.
    for (const std::string& v : args.values("--fault")) {
        auto fault = sim::parseFault(v);
        if (!fault) {
            std::fprintf(stderr, "tq350 sim: not a fault: %s\n", v.c_str());
            args.usage();
            return std::nullopt;
        }
        o.terminal.addFault(*fault);
    }
    return o;
}

}  // namespace

bool simArguments(const Arguments& args) { return parse(args).has_value(); }

int simCommand(const Arguments& args) {
    auto options = parse(args);
    // Every refusal in parse has already printed its reason, so only the usage exit code is left
    // to return.
    return options ? serveSimulator(std::move(*options)) : kExitUsage;
}

}  // namespace tq::cli
