#include "paramfile/param_file_ops.h"

#include <string>

#include "paramfile/file_bytes.h"
#include "paramfile/ini_document.h"
#include "paramfile/param_paths.h"
#include "paramfile/param_values.h"

namespace tq {
namespace {

// The runtime's own error box carries the application title.
constexpr std::string_view kRuntimeCaption = "TQ350写频软件";

FileOutcome cannotWrite(Shell& shell, const std::string& path) {
    shell.message(Icon::Error, kRuntimeCaption, "Unable to write to " + path);
    return FileOutcome::Failed;
}

FileOutcome tooLarge(Shell& shell, const std::string& path, long long size) {
    shell.message(Icon::Error, kErrorCaption,
                  "文件" + path + "过大: " + std::to_string(size) + " 字节, 参数文件不能超过 " +
                      std::to_string(kLargestParamFile) + " 字节");
    return FileOutcome::Failed;
}

}  // namespace

std::string replaceQuestion(const std::string& path) { return "文件[" + path + "]已存在,是否覆盖?"; }

FileOutcome saveParamFile(const SettingsModel& model, Shell& shell) {
    auto chosen = shell.saveFile(kIniFilter);
    if (!chosen || chosen->empty()) return FileOutcome::Cancelled;
    const std::string path = savePathFor(*chosen);

    IniDocument doc;
    if (isExistingFile(path)) {
        if (shell.message(Icon::Question, kInfoCaption, replaceQuestion(path), Buttons::OkCancel) != Answer::Ok)
            return FileOutcome::Cancelled;
        // Other keys and sections of the old file are kept, so it must be readable.
        const FileContents old = readFileBytes(path, kLargestParamFile);
        if (old.error == ReadError::TooLarge) return tooLarge(shell, path, old.size);
        if (old.error != ReadError::None) return cannotWrite(shell, path);
        doc = IniDocument(old.bytes);
    }
    writeParams(model, doc);
    if (!replaceFile(path, doc.bytes())) return cannotWrite(shell, path);
    shell.message(Icon::Information, kInfoCaption, "数据已存盘");
    return FileOutcome::Done;
}

FileOutcome loadParamFile(SettingsModel& model, AppState& state, Shell& shell) {
    auto chosen = shell.openFile(kIniFilter);
    if (!chosen || chosen->empty()) return FileOutcome::Cancelled;
    const std::string path = loadPathFor(*chosen);

    if (!isExistingFile(path)) {
        shell.message(Icon::Error, kErrorCaption, "文件" + path + "不存在!");
        return FileOutcome::Failed;
    }
    // An unreadable file would otherwise load as if every key were absent.
    const FileContents file = readFileBytes(path, kLargestParamFile);
    if (file.error == ReadError::TooLarge) return tooLarge(shell, path, file.size);
    if (file.error != ReadError::None) {
        shell.message(Icon::Error, kErrorCaption, "文件" + path + "无法读取!");
        return FileOutcome::Failed;
    }
    IniDocument doc(file.bytes);

    BulkUpdate bulk(state);
    readParams(model, doc, state.testUnlocked && shell.activePage() == Page::Test);
    return FileOutcome::Done;
}

}  // namespace tq
