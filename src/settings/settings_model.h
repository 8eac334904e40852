#pragma once
// The value of every setting, by control name. The window's widgets are views of this model.
//
// Kind semantics live here once: spin edits and track bars clamp, a list index outside the list
// becomes -1, a spin text that is not a number reads as the minimum, a check box that changes
// state runs its enable rule (whether code or a click changed it), and observers hear of every
// change of value or enabled state.
//
// The model also keeps the undo history of every value change and knows whether the settings
// changed since they were last loaded, saved, read or written (settings/edit_history.h).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "settings/setting_def.h"
#include "text/gbk_text.h"

namespace tq {

enum class Change { Value, Enabled };

class SettingsModel {
public:
    using Observer = std::function<void(const std::string& name, Change what)>;

    SettingsModel();  // every setting at its start-up default, enable rules applied
    ~SettingsModel();
    SettingsModel(const SettingsModel&) = delete;
    SettingsModel& operator=(const SettingsModel&) = delete;

    // A name that finds no setting is skipped: reads give empty / 0, writes do nothing.
    // Look-up. With a kind, a name that belongs to a setting of another kind finds nothing.
    const SettingDef* find(std::string_view name) const;
    const SettingDef* find(std::string_view name, Kind expected) const;
    const std::vector<SettingDef>& settings() const;

    // Text fields and memos (any text; the length limit binds typing only).
    GbkText text(std::string_view name) const;
    void setText(std::string_view name, const GbkText& value);

    // Spin edits, lists, track bars: the integer; check boxes and radio buttons: 0 or 1.
    int value(std::string_view name) const;
    void setValue(std::string_view name, int value);  // clamps / -1 / enable rule per kind
    // A spin edit's typed text: a number is clamped, anything else reads as the minimum.
    void setSpinText(std::string_view name, std::string_view text);

    bool checked(std::string_view name) const { return value(name) != 0; }
    void setChecked(std::string_view name, bool on) { setValue(name, on ? 1 : 0); }

    // Grids: cell by column and row (row 0 titles, column 0 entry numbers).
    GbkText cell(std::string_view grid, int column, int row) const;
    void setCell(std::string_view grid, int column, int row, const GbkText& value);

    bool enabled(std::string_view name) const;
    void setEnabled(std::string_view name, bool on);

    // Every setting back to its start-up default (enable rules follow).
    void resetToDefaults();

    int observe(Observer observer);  // returns an id for unobserve
    void unobserve(int id);

    // Change tracking. Modified: a value changed since markUnmodified(), which a load, a save,
    // a read and a successful write call. Undoing back to that point makes it unmodified again.
    bool modified() const;
    void markUnmodified();
    // The parameter file the settings now are (loaded or saved); empty when they came from the
    // terminal or from nowhere yet. Also marks them unmodified.
    void markSaved(std::string paramFile);
    const std::string& paramFile() const;

    // Undo and redo, one step at a time, through the same rules as the edit (clamps, enable
    // rules, observers). false when there is nothing to undo or redo. settings/undo.h raises the
    // bulk-update flag for a step the program made under it.
    bool canUndo() const;
    bool canRedo() const;
    bool nextUndoQuiet() const;
    bool nextRedoQuiet() const;
    bool undo();
    bool redo();
    // The field being typed in was left: typing in it again is a step of its own.
    void sealEdit();

    // Told whenever modified(), canUndo() or canRedo() may have changed (one listener).
    void onHistoryChange(std::function<void()> listener);

private:
    friend class EditStep;
    void beginStep(int rules);
    void endStep(int rules);
    void rollBackStep();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Every change made while it lives is one undo step: a read, a file load, a plan import, a preset.
class EditStep {
public:
    // Quiet: the step fills settings under the bulk-update flag, and is undone under it too.
    // Unrecorded: no edit at all (a reading the program shows, a mode reset): neither undone
    // nor counted as a change.
    enum class Rules { Run, Quiet, Unrecorded };
    explicit EditStep(SettingsModel& model, Rules rules = Rules::Run)
        : model_(model), rules_(static_cast<int>(rules)) {
        model_.beginStep(rules_);
    }
    ~EditStep() { model_.endStep(rules_); }
    EditStep(const EditStep&) = delete;
    EditStep& operator=(const EditStep&) = delete;

    // Puts back every value changed since the outermost step opened; it leaves no undo step.
    void rollBack() { model_.rollBackStep(); }

private:
    SettingsModel& model_;
    int rules_;
};

}  // namespace tq
