#pragma once
// Saving the settings to a parameter file and loading them from one, as the buttons
// "&S数据存盘" and "&O文件读取" do.
#include <cstddef>
#include <optional>
#include <string>

#include "settings/app_state.h"
#include "settings/settings_model.h"
#include "shell/shell.h"

namespace tq {

enum class FileOutcome { Done, Cancelled, Failed };

// The largest parameter file read. A real one is at most about 22 KiB (every text as long as
// its field takes); the largest this program can write is about 1.2 MB (every text at the
// reader's longest, 2047 bytes, as a file can give them). 2 MiB holds that and is small enough
// to read whole without a thought.
inline constexpr std::size_t kLargestParamFile = 2 << 20;

// The runtime's error box for a file that cannot be written; answers Failed.
FileOutcome cannotWrite(Shell& shell, const std::string& path);

// The question asked before an existing file is replaced.
std::string replaceQuestion(const std::string& path);

// Asks for the path, asks before replacing a file, writes every key and says "数据已存盘".
// The file is replaced as a whole or not at all: a value the file cannot hold (a line break in
// a name) is named in an error and nothing is written. Touches no setting; the settings are
// then that file's (SettingsModel::markSaved).
FileOutcome saveParamFile(SettingsModel& model, Shell& shell);
// The same to a path already chosen, without the question.
FileOutcome saveParamFileTo(SettingsModel& model, Shell& shell, const std::string& path);

// What a load takes: a parameter file only (param_file_check.h), or any bytes that the caller
// tells apart itself (a memory image or a parameter file).
enum class Accept { ParamFile, AnyBytes };

// The bytes of the file a load reads for a chosen name (".ini" added to a name without a dot),
// or nullopt after the load's own message when the file is missing, cannot be read, is larger
// than kLargestParamFile, unless any bytes are accepted is no parameter file, or holds a value
// with a control character (which the message names).
std::optional<std::string> loadFileBytes(const std::string& chosen, Shell& shell, Accept accept = Accept::ParamFile);

// Asks for the path and fills the settings from the file under the bulk-update flag; the
// test-page keys only when the test page is unlocked and shown. No message on success; a file
// that is no parameter file is refused and nothing changes. The load is one undo step, and the
// settings are then that file's.
FileOutcome loadParamFile(SettingsModel& model, AppState& state, Shell& shell);
// The same from a path already chosen (a recent file, a file dropped on the window).
FileOutcome loadParamFileFrom(SettingsModel& model, AppState& state, Shell& shell, const std::string& chosen);

// Before the settings are replaced (a file opened, the terminal read, a plan imported) or the
// program closes: with unsaved edits, asks Save / Discard / Cancel. Save writes to the file the
// settings came from, or asks for a name. true: go on (saved, discarded, or nothing unsaved).
[[nodiscard]] bool settleUnsavedEdits(SettingsModel& model, Shell& shell);

}  // namespace tq
