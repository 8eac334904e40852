/*
 * Moves the channel plan between the settings and CSV files chosen through the shell. Export
 * builds the text in the requested layout, writes it over the chosen file and reports success
 * together with any notes the CHIRP layout produced about channels it left out. Import reads the
 * file, parses it keeping the rows that fit, and asks before applying a partly refused plan. It
 * then applies every assignment as one undo step and reports name warnings and how many channels
 * were touched.
 */
#include "programming/channel_plan_ops.h"

#include <cstdlib>
#include <set>

#include "paramfile/file_bytes.h"
#include "programming/channel_plan.h"
#include "settings/catalogue.h"
#include "settings/settings_model.h"
#include "shell/shell.h"

namespace tq {
namespace {

// The channels whose settings a plan sets (its shared custom tone and code belong to none).
int channelsSet(const ChannelPlan& plan) {
    std::set<int> channels;
    for (const Assignment& a : plan.settings) {
        const std::string& name = a.key->setting;
        const SettingDef* def = catalogueEntry(name);
        // Position just past the last non-digit, so the trailing number is the channel: for
        // "EChName12" the last non-digit is at 6, digits is 7, and atoi reads "12"; a name ending
        // in a non-digit gives digits equal to its size and is skipped.
        const std::size_t digits = name.find_last_not_of("0123456789") + 1;
        // Only Channels-page settings with a trailing number count, and the set makes a channel
        // assigned several settings count once.
        if (def && def->page == SettingPage::Channels && digits < name.size())
            channels.insert(std::atoi(name.c_str() + digits));
    }
    return static_cast<int>(channels.size());
}

}  // namespace

FileOutcome exportChannelPlanFile(const SettingsModel& model, Shell& shell, PlanLayout layout, std::string* savedPath) {
    auto path = shell.saveFile(kCsvFilter);
    if (!path || path->empty()) return FileOutcome::Cancelled;
    // Only a path with no dot anywhere gets the extension, so "plan" becomes "plan.csv".
    if (path->find('.') == std::string::npos) *path += ".csv";
    std::vector<std::string> notes;
    // Only the CHIRP export fills notes; our own layout leaves it empty, so the message is the
    // bare confirmation.
    const std::string csv = layout == PlanLayout::Chirp ? exportChirpPlan(model, notes) : exportChannelPlan(model);
    // On a failed write the outcome of cannotWrite is returned and savedPath stays untouched.
    if (!replaceFile(*path, csv)) return cannotWrite(shell, *path);
    std::string text = "数据已存盘";
    for (const std::string& note : notes) text += "\n" + note;
    shell.message(Icon::Information, kInfoCaption, text);
    if (savedPath) *savedPath = *path;
    return FileOutcome::Done;
}

FileOutcome importChannelPlanFile(SettingsModel& model, Shell& shell, PlanImport* done) {
    auto path = shell.openFile(kCsvFilter);
    if (!path || path->empty()) return FileOutcome::Cancelled;
    return importChannelPlanFrom(model, shell, *path, done);
}

FileOutcome importChannelPlanFrom(SettingsModel& model, Shell& shell, const std::string& path, PlanImport* done) {
    const auto csv = readFileBytes(path);
    if (!csv) {
        shell.message(Icon::Error, kErrorCaption, "文件" + path + "不存在!");
        return FileOutcome::Failed;
    }
    PlanOptions options;
    options.skipInvalid = true;  // the rows that fit are offered when some do not
    const ChannelPlan plan = readChannelPlan(*csv, options);
    if (!plan.refused.empty()) {
        const std::string text = path + ":" + refusedLines(plan.refused);
        // Every row refused: the refusals are shown as an error and no setting is changed.
        if (plan.rowsTaken == 0) {
            shell.message(Icon::Error, kErrorCaption, text);
            return FileOutcome::Failed;
        }
        const std::string question = text + '\n' + ("导入其中可用的" + std::to_string(plan.rowsTaken) + "行?");
        // Declining leaves the model untouched, since nothing has been assigned before this point.
        if (shell.message(Icon::Question, kInfoCaption, question, Buttons::OkCancel) != Answer::Ok)
            return FileOutcome::Cancelled;
    }
    // The step must exist before the first assign so that all of them fall inside it.
    EditStep step(model);  // the whole plan is one undo step
    for (const Assignment& a : plan.settings) assign(model, a);
    if (!plan.warnings.empty()) shell.message(Icon::Information, kInfoCaption, path + ":" + refusedLines(plan.warnings));
    // channels counts distinct channels, not assignments.
    if (done) *done = PlanImport{path, channelsSet(plan)};
    return FileOutcome::Done;
}

}  // namespace tq
