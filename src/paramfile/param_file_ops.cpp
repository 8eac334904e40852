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
    shell.message(Icon::Error, kRuntimeCaption, "Unable to write to " + path);
    return FileOutcome::Failed;
}

std::string replaceQuestion(const std::string& path) { return "文件[" + path + "]已存在,是否覆盖?"; }

FileOutcome saveParamFile(const SettingsModel& model, Shell& shell, std::string* savedPath) {
    auto chosen = shell.saveFile(kIniFilter);
    if (!chosen || chosen->empty()) return FileOutcome::Cancelled;
    const std::string path = savePathFor(*chosen);

    IniDocument doc;
    if (isExistingFile(path)) {
        if (shell.message(Icon::Question, kInfoCaption, replaceQuestion(path), Buttons::OkCancel) != Answer::Ok)
            return FileOutcome::Cancelled;
        // Other keys and sections of the old file are kept, so it must be readable.
        const FileContents old = readFile(path, kLargestParamFile);
        if (old.error == ReadError::TooLarge) {
            sayTooLarge(shell, path, old.size);
            return FileOutcome::Failed;
        }
        if (old.error != ReadError::None) return cannotWrite(shell, path);
        doc = IniDocument(old.bytes);
    }
    writeParams(model, doc);
    if (!replaceFile(path, doc.bytes())) return cannotWrite(shell, path);
    shell.message(Icon::Information, kInfoCaption, "数据已存盘");
    if (savedPath) *savedPath = path;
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
    if (file.error == ReadError::TooLarge) sayTooLarge(shell, path, file.size);
    else if (file.error != ReadError::None) shell.message(Icon::Error, kErrorCaption, "文件" + path + "无法读取!");
    if (file.error != ReadError::None) return std::nullopt;
    if (accept == Accept::ParamFile && !checkParamFile(shell, path, file.bytes)) return std::nullopt;
    return std::move(file.bytes);
}

FileOutcome loadParamFile(SettingsModel& model, AppState& state, Shell& shell, std::string* loadedPath) {
    auto chosen = shell.openFile(kIniFilter);
    if (!chosen || chosen->empty()) return FileOutcome::Cancelled;
    auto bytes = loadFileBytes(*chosen, shell);
    if (!bytes) return FileOutcome::Failed;
    IniDocument doc(*bytes);

    BulkUpdate bulk(state);
    readParams(model, doc, state.testUnlocked && shell.activePage() == Page::Test);
    if (loadedPath) *loadedPath = loadPathFor(*chosen);
    return FileOutcome::Done;
}

}  // namespace tq
