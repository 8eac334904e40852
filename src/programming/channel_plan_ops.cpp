#include "programming/channel_plan_ops.h"

#include <set>

#include "paramfile/file_bytes.h"
#include "programming/channel_plan.h"
#include "settings/catalogue.h"
#include "settings/settings_model.h"
#include "shell/shell.h"

namespace tq {
namespace {

constexpr std::size_t kListedCells = 20;

// The channels whose settings a plan sets (its shared custom tone and code belong to none).
int channelsSet(const ChannelPlan& plan) {
    std::set<int> channels;
    for (const Assignment& a : plan.settings) {
        const std::string& name = a.key->setting;
        const SettingDef* def = catalogueEntry(name);
        const std::size_t digits = name.find_last_not_of("0123456789") + 1;
        if (def && def->page == SettingPage::Channels && digits < name.size())
            channels.insert(std::stoi(name.substr(digits)));
    }
    return static_cast<int>(channels.size());
}

}  // namespace

FileOutcome exportChannelPlanFile(const SettingsModel& model, Shell& shell, std::string* savedPath) {
    auto path = shell.saveFile(kCsvFilter);
    if (!path || path->empty()) return FileOutcome::Cancelled;
    if (path->find('.') == std::string::npos) *path += ".csv";
    if (!replaceFile(*path, exportChannelPlan(model))) return cannotWrite(shell, *path);
    shell.message(Icon::Information, kInfoCaption, "数据已存盘");
    if (savedPath) *savedPath = *path;
    return FileOutcome::Done;
}

FileOutcome importChannelPlanFile(SettingsModel& model, Shell& shell, PlanImport* done) {
    auto path = shell.openFile(kCsvFilter);
    if (!path || path->empty()) return FileOutcome::Cancelled;
    const auto csv = readFileBytes(*path);
    if (!csv) {
        shell.message(Icon::Error, kErrorCaption, "文件" + *path + "不存在!");
        return FileOutcome::Failed;
    }
    const ChannelPlan plan = readChannelPlan(*csv);
    if (!plan.refused.empty()) {
        std::string text = *path + ":";
        for (std::size_t i = 0; i < plan.refused.size() && i < kListedCells; ++i) text += "\n" + describe(plan.refused[i]);
        if (plan.refused.size() > kListedCells)
            text += "\n" + ("... 另有" + std::to_string(plan.refused.size() - kListedCells) + "项");
        shell.message(Icon::Error, kErrorCaption, text);
        return FileOutcome::Failed;
    }
    for (const Assignment& a : plan.settings) assign(model, a);
    if (done) *done = PlanImport{*path, channelsSet(plan)};
    return FileOutcome::Done;
}

}  // namespace tq
