#pragma once
// The value of every setting, by control name. The window's widgets are views of this model.
//
// Kind semantics live here once: spin edits and track bars clamp, a list index outside the list
// becomes -1, a spin text that is not a number reads as the minimum, a check box that changes
// state runs its enable rule (whether code or a click changed it), and observers hear of every
// change of value or enabled state.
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

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tq
