#pragma once
// The undo history of the settings and whether they changed since they were last saved.
//
// The model records every change of a value here as a record (the setting, which cell of a grid
// or its whole value, the value before and after). The records of one edit form a step: one call
// of the model, or everything inside an EditStep (a read, a file load, a plan import). A step is
// undone by putting back its "before" values in reverse order, through the same rules as an edit.
//
// Typing is one step, not one per key: a step that changes one cell of a text, memo, spin edit,
// track bar or grid takes in the next such change of the same cell, until seal() (the field was
// left), another step, an undo, or the point where the settings were saved comes between.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text/gbk_text.h"

namespace tq {

// What a setting holds: one of these parts, by its kind.
struct SettingValue {
    GbkText text;                // Text, Memo, one grid cell
    int number = 0;              // Spin, Track, List, Check, Radio
    std::vector<GbkText> cells;  // a whole grid
    bool operator==(const SettingValue&) const = default;

    static SettingValue of(int number) {
        SettingValue v;
        v.number = number;
        return v;
    }
    static SettingValue of(GbkText text) {
        SettingValue v;
        v.text = std::move(text);
        return v;
    }
};

struct EditRecord {
    std::size_t setting = 0;  // index in the catalogue
    int cell = -1;            // a grid's cell (row * columns + column); -1 the whole value
    SettingValue before, after;
};

struct EditSteps {
    std::vector<EditRecord> records;
    bool quiet = false;       // made while the bulk-update flag was up: undone the same way
    bool continuous = false;  // one cell of a typed kind: the next typing of it joins
    bool sealed = false;
};

class EditHistory {
public:
    // How many steps are kept; the oldest go first.
    static constexpr std::size_t kMostSteps = 1000;

    // Opens a step (steps nest; the outermost one counts). quiet marks it as made under the
    // bulk-update flag.
    void open(bool quiet);
    // Closes a step; the outermost one is kept if it changed anything. true when the history
    // changed (a step added, joined or dropped).
    bool close();
    bool isOpen() const { return depth_ > 0; }

    // One change; continuous for a typed kind's cell.
    void record(EditRecord r, bool continuous);

    // The records of the open step so far, dropped from it: the caller puts them back.
    std::vector<EditRecord> takeOpen();

    // The step to undo (its records to put back in reverse) or redo; nullptr when none. The
    // position moves as the caller applies it.
    const EditSteps* undo();
    const EditSteps* redo();
    bool canUndo() const { return position_ > 0; }
    bool canRedo() const { return position_ < steps_.size(); }
    bool nextUndoQuiet() const { return canUndo() && steps_[position_ - 1].quiet; }
    bool nextRedoQuiet() const { return canRedo() && steps_[position_].quiet; }

    // The next typing starts a step of its own.
    void seal();

    bool modified() const { return saved_ != static_cast<std::ptrdiff_t>(position_); }
    void markUnmodified() { saved_ = static_cast<std::ptrdiff_t>(position_); }

    // While a step is being undone or redone its changes are not recorded again; while paused
    // (changes that are no edits) nothing is recorded.
    bool applying = false;
    int paused = 0;

private:
    bool push(EditSteps step);
    static std::uint64_t keyOf(const EditRecord& r) {
        return (static_cast<std::uint64_t>(r.setting) << 32) | static_cast<std::uint32_t>(r.cell + 1);
    }

    std::vector<EditSteps> steps_;
    std::size_t position_ = 0;  // steps before it are done, from it on undone
    std::ptrdiff_t saved_ = 0;  // the position where the settings were saved; -1 when gone
    int depth_ = 0;
    EditSteps open_;
    std::unordered_map<std::uint64_t, std::size_t> openIndex_;  // a cell's record in open_
};

}  // namespace tq
