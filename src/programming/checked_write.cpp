/*
 * Runs a write in up to three steps, each stopping the rest on failure. Optionally previewWrite
 * collects the differences and confirm decides from their text. Then writeTerminal sends the
 * settings, recording the sectors sent. Optionally verifySectors reads back just those sectors.
 */
#include "programming/checked_write.h"

#include <vector>

#include "programming/verify_sectors.h"
#include "programming/write_preview.h"
#include "programming/write_terminal.h"
#include "shell/shell.h"

namespace tq {

WriteResult checkedWrite(TerminalContext& ctx, const WriteChoices& choices,
                         const std::function<bool(const std::string& lines)>& confirm) {
    if (choices.preview) {
        std::vector<SettingDifference> changes;
        if (!previewWrite(ctx, changes)) return WriteResult::Failed;
        // A declined preview returns before writeTerminal, so the terminal is left as it was.
        if (!confirm(differenceLines(changes))) return WriteResult::Refused;
    }
    SentSectors sent;
    if (!writeTerminal(ctx, &sent)) return WriteResult::Failed;
    if (!choices.verify) return WriteResult::Written;
    if (!verifySectors(ctx, sent)) return WriteResult::Failed;
    ctx.shell.message(Icon::Information, kInfoCaption, "写入数据完成, 校验完成");
    return WriteResult::Written;
}

}  // namespace tq
