#include "programming/channel_plan_ops.h"

#include "paramfile/file_bytes.h"
#include "programming/channel_plan.h"
#include "programming/row_ops.h"
#include "settings/settings_model.h"
#include "shell/shell.h"

namespace tq {

FileOutcome exportChannelPlanFile(const SettingsModel& model, Shell& shell) {
    auto path = shell.saveFile(kCsvFilter);
    if (!path || path->empty()) return FileOutcome::Cancelled;
    if (path->find('.') == std::string::npos) *path += ".csv";
    if (!replaceFile(*path, exportChannelPlan(model))) return cannotWrite(shell, *path);
    shell.message(Icon::Information, kInfoCaption, "数据已存盘");
    return FileOutcome::Done;
}

FileOutcome importChannelPlanFile(SettingsModel& model, Shell& shell) {
    auto path = shell.openFile(kCsvFilter);
    if (!path || path->empty()) return FileOutcome::Cancelled;
    return importChannelPlanFrom(model, shell, *path);
}

FileOutcome importChannelPlanFrom(SettingsModel& model, Shell& shell, const std::string& path) {
    const auto csv = readFileBytes(path);
    if (!csv) {
        shell.message(Icon::Error, kErrorCaption, "文件" + path + "不存在!");
        return FileOutcome::Failed;
    }
    const ChannelPlan plan = readChannelPlan(*csv);
    if (!plan.refused.empty()) {
        shell.message(Icon::Error, kErrorCaption, path + ":" + refusedLines(plan.refused));
        return FileOutcome::Failed;
    }
    EditStep step(model);  // the whole plan is one undo step
    for (const Assignment& a : plan.settings) assign(model, a);
    return FileOutcome::Done;
}

}  // namespace tq
