// tq350 diff A B [--com NAME]: the settings that differ between two parameter files, memory
// images or the terminal ("terminal"), one line each, grouped by page. Exit status as diff's:
// 0 equal, 1 different, 2 trouble.
#include <cstdio>
#include <memory>
#include <optional>

#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/terminal_session.h"
#include "paramfile/ini_document.h"
#include "paramfile/param_file_check.h"
#include "paramfile/param_file_ops.h"
#include "paramfile/param_paths.h"
#include "paramfile/param_keys.h"
#include "paramfile/param_values.h"
#include "programming/memory_image.h"
#include "programming/settings_diff.h"
#include "programming/read_terminal.h"

namespace tq::cli {
namespace {

constexpr std::string_view kTerminal = "terminal";
constexpr int kExitDifferent = 1;
constexpr int kExitTrouble = 2;

struct Side {
    std::unique_ptr<SettingsModel> settings;
    bool testPage = false;
    std::optional<TerminalMemory> memory;

    ComparedSide compared() const {
        if (memory) return {.memory = &*memory};
        return {.settings = settings.get(), .testPage = testPage};
    }
};

// Whether the file holds the test page's settings at all; one that does not would otherwise
// differ from every terminal in the defaults that loading gives them.
bool holdsTestPage(const IniDocument& doc) {
    for (const ParamKey& key : paramKeys())
        if (key.testPage && doc.value(kParamSection, key.key)) return true;
    return false;
}

// False after the reason has been shown. Status texts of a read go to stderr, so stdout holds
// the differences alone.
bool loadSide(const std::string& name, const std::string& port, Side& side) {
    TerminalSession session(port, {}, stderr);
    if (name == kTerminal) {
        auto ctx = session.context();
        side.memory.emplace();
        return readMemory(ctx, *side.memory);
    }
    const auto bytes = loadFileBytes(name, session.shell, Accept::AnyBytes);
    if (!bytes) return false;
    // A picture holds the zero bytes of an image too; it is neither.
    if (looksLikeMemoryImage(*bytes) && paramFileKind(*bytes) != ParamFileKind::Picture) {
        std::string error;
        const auto image = memoryImageFromBytes(*bytes, name, error);
        if (image && image->sectors.size() == static_cast<std::size_t>(kTerminalSectors)) {
            side.memory = image->memory;
            return true;
        }
        if (image) error = name + " holds sector 0 alone; diff takes an image of all eight sectors (32 KiB)";
        std::fprintf(stderr, "tq350: %s\n", error.c_str());
        return false;
    }
    if (!checkParamFile(session.shell, loadPathFor(name), *bytes)) return false;
    // Every key, the test page's included, as the unlocked test page loads them.
    const IniDocument doc(*bytes);
    side.settings = std::make_unique<SettingsModel>();
    side.testPage = holdsTestPage(doc);
    readParams(*side.settings, doc, side.testPage);
    return true;
}

}  // namespace

bool diffArguments(const Arguments& args) { return hasOperands(args, 2); }

int diffCommand(const Arguments& args) {
    if (!diffArguments(args)) return args.usage();

    const std::string port = args.port();
    Side before, after;
    if (!loadSide(args.operands[0], port, before) || !loadSide(args.operands[1], port, after)) return kExitTrouble;
    const auto differences = compareSides(before.compared(), after.compared());
    const std::string lines = differenceLines(differences);
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    if (std::fflush(stdout) != 0) return kExitTrouble;
    return differences.empty() ? kExitOk : kExitDifferent;
}

}  // namespace tq::cli
