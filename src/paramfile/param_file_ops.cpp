/*
 * Runs saving and loading of the parameter file through the shell's dialogs and messages. Saving
 * reads any existing file into an IniDocument, writes the model's values into it and replaces the
 * file whole, so keys and sections this program does not set survive. Loading reads the file under
 * kLargestParamFile, refuses anything that is no parameter file or holds a value unreadableValues
 * flags, and reads every setting as one undo step. settleUnsavedEdits asks before modified
 * settings are left behind and saves through the same functions.
 */
#include "paramfile/param_file_ops.h"

#include <string>

#include "paramfile/file_bytes.h"
#include "paramfile/ini_document.h"
#include "paramfile/param_file_check.h"
#include "paramfile/param_paths.h"
#include "paramfile/param_values.h"

namespace tq {
namespace {

// The runtime's own error box carries the application title.
constexpr std::string_view kRuntimeCaption = "TQ350写频软件";

void sayTooLarge(Shell& shell, const std::string& path, long long size) {
    shell.message(Icon::Error, kErrorCaption,
                  "文件" + path + "过大: " + std::to_string(size) + " 字节, 参数文件不能超过 " +
                      std::to_string(kLargestParamFile) + " 字节");
}

}  // namespace

FileOutcome cannotWrite(Shell& shell, const std::string& path) {
    // Returns Failed so a caller can return its result directly.
    shell.message(Icon::Error, kRuntimeCaption, "Unable to write to " + path);
    return FileOutcome::Failed;
}

std::string replaceQuestion(const std::string& path) { return "文件[" + path + "]已存在,是否覆盖?"; }

FileOutcome saveParamFile(SettingsModel& model, Shell& shell) {
    auto chosen = shell.saveFile(kIniFilter);
    if (!chosen || chosen->empty()) return FileOutcome::Cancelled;
    const std::string path = savePathFor(*chosen);
    // Only an existing file is asked about; any answer but Ok cancels the save.
    if (isExistingFile(path) &&
        shell.message(Icon::Question, kInfoCaption, replaceQuestion(path), Buttons::OkCancel) != Answer::Ok)
        return FileOutcome::Cancelled;
    return saveParamFileTo(model, shell, path);
}

FileOutcome saveParamFileTo(SettingsModel& model, Shell& shell, const std::string& path) {
    // A file that does not exist yet starts from an empty document.
    IniDocument doc;
    if (isExistingFile(path)) {
        // Other keys and sections of the old file are kept, so it must be readable.
        const FileContents old = readFile(path, kLargestParamFile);
        if (old.error == ReadError::TooLarge) {
            sayTooLarge(shell, path, old.size);
            return FileOutcome::Failed;
        }
        // Any other read error is reported as a failed write, since saving over the file would
        // drop its other keys.
        if (old.error != ReadError::None) return cannotWrite(shell, path);
        doc = IniDocument(old.bytes);
    }
    std::vector<RefusedValue> refused;
    // When writeParams refuses any value, nothing is written and the file stays as it was.
    if (!writeParams(model, doc, refused)) {
        shell.message(Icon::Error, kErrorCaption, "数据未存盘, 以下参数的值不能写入参数文件:" + ('\n' + refusedLines(refused)));
        return FileOutcome::Failed;
    }
    if (!replaceFile(path, doc.bytes())) return cannotWrite(shell, path);
    // markSaved runs only after replaceFile succeeded.
    model.markSaved(path);
    shell.message(Icon::Information, kInfoCaption, "数据已存盘");
    return FileOutcome::Done;
}

std::optional<std::string> loadFileBytes(const std::string& chosen, Shell& shell, Accept accept) {
    const std::string path = loadPathFor(chosen);
    if (!isExistingFile(path)) {
        shell.message(Icon::Error, kErrorCaption, "文件" + path + "不存在!");
        return std::nullopt;
    }
    // An unreadable file would otherwise load as if every key were absent.
    FileContents file = readFile(path, kLargestParamFile);
    // Each failure gets one message, a size message for TooLarge, and then nothing is returned.
    if (file.error == ReadError::TooLarge) sayTooLarge(shell, path, file.size);
    else if (file.error != ReadError::None) shell.message(Icon::Error, kErrorCaption, "文件" + path + "无法读取!");
    if (file.error != ReadError::None) return std::nullopt;
    if (accept == Accept::ParamFile && !checkParamFile(shell, path, file.bytes)) return std::nullopt;
    // A value this program never writes (a tab in a name) would reach the terminal as it is.
    if (const auto refused = unreadableValues(IniDocument(file.bytes)); !refused.empty()) {
        shell.message(Icon::Error, kErrorCaption,
                      "文件" + path + "中有本程序不会写入的值, 未读入:" + '\n' + refusedLines(refused));
        return std::nullopt;
    }
    return std::move(file.bytes);
}

FileOutcome loadParamFile(SettingsModel& model, AppState& state, Shell& shell) {
    auto chosen = shell.openFile(kIniFilter);
    if (!chosen || chosen->empty()) return FileOutcome::Cancelled;
    return loadParamFileFrom(model, state, shell, *chosen);
}

FileOutcome loadParamFileFrom(SettingsModel& model, AppState& state, Shell& shell, const std::string& chosen) {
    auto bytes = loadFileBytes(chosen, shell);
    if (!bytes) return FileOutcome::Failed;
    IniDocument doc(*bytes);
    {
        // The braces end both scopes before markSaved runs.
        EditStep step(model, EditStep::Rules::Quiet);  // the whole file is one undo step
        BulkUpdate bulk(state);
        readParams(model, doc, state.testUnlocked && shell.activePage() == Page::Test);
    }
    model.markSaved(loadPathFor(chosen));
    return FileOutcome::Done;
}

bool settleUnsavedEdits(SettingsModel& model, Shell& shell) {
    // True means the caller may go on: nothing modified, Discard, or a save that came back Done;
    // Cancel, any other answer, or a cancelled or failed save gives false.
    if (!model.modified()) return true;
    const std::string& file = model.paramFile();
    const std::string question =
        file.empty() ? std::string("参数已修改,尚未存盘。是否存盘?") : "参数已修改,尚未存入文件[" + file + "]。是否存盘?";
    switch (shell.message(Icon::Question, kInfoCaption, question, Buttons::SaveDiscardCancel)) {
        case Answer::Discard: return true;
        case Answer::Save: {
            // With no file yet the save dialog is shown; with one, it is saved over without the
            // replace question.
            const FileOutcome saved = file.empty() ? saveParamFile(model, shell) : saveParamFileTo(model, shell, file);
            return saved == FileOutcome::Done;
        }
        default: return false;
    }
}

}  // namespace tq
