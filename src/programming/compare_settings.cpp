/*
 * Produces a heading and difference lines comparing the current settings with a chosen file or the
 * terminal. A file is loaded, classified by comparedFileFromBytes, and only accepted when it is a
 * parameter file or a whole image. Its side is compared against the model, with the test page
 * included only while it is unlocked. The terminal comparison reuses previewWrite, so it shows
 * exactly what a write would change.
 */
#include "programming/compare_settings.h"

#include "paramfile/param_file_ops.h"
#include "paramfile/param_paths.h"
#include "programming/compared_file.h"
#include "programming/write_preview.h"

namespace tq {

std::optional<Comparison> compareWithFile(TerminalContext& ctx) {
    const auto chosen = ctx.shell.openFile(kCompareFilter);
    if (!chosen) return std::nullopt;
    const auto bytes = loadFileBytes(*chosen, ctx.shell, Accept::AnyBytes);
    if (!bytes) return std::nullopt;
    const std::string path = loadPathFor(*chosen);
    ComparedFile file;
    std::string error;
    switch (comparedFileFromBytes(*bytes, path, ctx.shell, file, error)) {
        case ComparedFileLoad::Ok: break;
        // No message is shown here for this case.
        case ComparedFileLoad::NotParamFile: return std::nullopt;
        case ComparedFileLoad::NotWholeImage:
            ctx.shell.message(Icon::Error, kErrorCaption, "文件[" + path + "]不是完整的备份映像 (应为 32 KiB)");
            return std::nullopt;
    }
    const std::string lines =
        differenceLines(compareSides(file.side(), {.settings = &ctx.model, .testPage = ctx.state.testUnlocked}));
    return Comparison{lines.empty() ? "当前设置与文件[" + path + "]相同。"
                                    : "当前设置与文件[" + path + "]有以下不同 (文件中的值 -> 当前值):",
                      lines};
}

std::optional<Comparison> compareWithTerminal(TerminalContext& ctx) {
    // What a write from here would change, the calibration values counted as it stores them.
    std::vector<SettingDifference> changes;
    // previewWrite reports its own failure, so nullopt needs no further message.
    if (!previewWrite(ctx, changes)) return std::nullopt;
    const std::string lines = differenceLines(changes);
    return Comparison{lines.empty() ? "当前设置与终端中的相同。" : "当前设置与终端有以下不同 (终端中的值 -> 当前值):",
                      lines};
}

}  // namespace tq
