#include "programming/compare_sources.h"

#include "paramfile/ini_document.h"
#include "paramfile/param_file_check.h"
#include "paramfile/param_file_ops.h"
#include "paramfile/param_keys.h"
#include "paramfile/param_paths.h"
#include "paramfile/param_values.h"
#include "programming/memory_image.h"
#include "programming/read_terminal.h"
#include "settings/settings_model.h"
#include "shell/shell.h"

namespace tq {
namespace {

// Whether the file holds the test page's settings at all; one that does not would otherwise
// differ from every terminal in the defaults that loading gives them.
bool holdsTestPage(const IniDocument& doc) {
    for (const ParamKey& key : paramKeys())
        if (key.testPage && doc.value(kParamSection, key.key)) return true;
    return false;
}

}  // namespace

ComparedSide LoadedSide::compared() const {
    if (memory) return {.memory = &*memory};
    return {.settings = settings.get(), .testPage = testPage};
}

bool loadComparedFile(const std::string& name, Shell& shell, LoadedSide& side) {
    const auto bytes = loadFileBytes(name, shell, Accept::AnyBytes);
    if (!bytes) return false;
    // A picture holds the zero bytes of an image too; it is neither.
    if (looksLikeMemoryImage(*bytes) && paramFileKind(*bytes) != ParamFileKind::Picture) {
        std::string error;
        const auto image = memoryImageFromBytes(*bytes, name, error);
        if (image && image->sectors.size() == static_cast<std::size_t>(kTerminalSectors)) {
            side.memory = image->memory;
            return true;
        }
        shell.message(Icon::Error, kErrorCaption,
                      image ? "文件" + name + "只有扇区0, 对比需要全部八个扇区的映像 (32 KiB)"
                            : "文件" + name + "既不是参数文件, 也不是全部八个扇区的映像 (32 KiB)");
        return false;
    }
    if (!checkParamFile(shell, loadPathFor(name), *bytes)) return false;
    // Every key, the test page's included, as the unlocked test page loads them.
    const IniDocument doc(*bytes);
    side.settings = std::make_unique<SettingsModel>();
    side.testPage = holdsTestPage(doc);
    readParams(*side.settings, doc, side.testPage);
    return true;
}

bool readComparedTerminal(TerminalContext& ctx, LoadedSide& side) {
    side.memory.emplace();
    if (readMemory(ctx, *side.memory)) return true;
    side.memory.reset();
    return false;
}

}  // namespace tq
