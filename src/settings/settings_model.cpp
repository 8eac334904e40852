/*
 * Holds one Slot per catalogue entry, at the entry's index in the catalogue, starting from a copy
 * of the start-up slots. Each setter finds the index, applies its kind's rule, records before and
 * after values into the EditHistory under a Recording, then passes the queued Pending changes to
 * notify. A check box also changes its companions' enabled state inside store, so one call can
 * report several changes. Undo, redo and rollBackStep replay EditRecords through apply, which
 * routes numeric kinds back through store.
 */
#include "settings/settings_model.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "settings/app_state.h"
#include "settings/catalogue.h"
#include "settings/edit_history.h"
#include "settings/enable_rules.h"

namespace tq {
namespace {

// The current state of one setting. Only the fields its kind uses ever change; the rest keep their
// start values, which lets sameValue compare all three.
struct Slot {
    GbkText text;                // Text, Memo
    int number = 0;              // Spin, Track, List, Check, Radio
    std::vector<GbkText> cells;  // Grid: row by row, cell (col, row) at row * columns + col
    bool enabled = true;
};

// The index comes from pointer difference, so catalogueEntry must return a pointer into
// catalogue()'s vector; slots and defs share this index.
std::size_t indexOf(std::string_view name) {
    const SettingDef* d = catalogueEntry(name);
    return d ? static_cast<std::size_t>(d - catalogue().data()) : std::string::npos;
}

// Row 0 titles, column 0 entry numbers, row 1 the start-up texts of the entry (if any).
std::vector<GbkText> startCells(const SettingDef& d) {
    // columns * (rows + 1) cells: a grid with columns 3 and rows 10 gets 33 cells, row 0 being the
    // titles.
    std::vector<GbkText> cells(static_cast<std::size_t>(d.columns * (d.rows + 1)));
    auto at = [&](int col, int row) -> GbkText& {
        return cells[static_cast<std::size_t>(row * d.columns + col)];
    };
    // Titles start at column 1; extra titles beyond the grid's columns are ignored, and columns
    // without one stay empty.
    for (int c = 1; c < d.columns && c <= static_cast<int>(d.columnTitles.size()); ++c)
        at(c, 0) = toGbk(d.columnTitles[static_cast<std::size_t>(c - 1)]);
    for (int r = 1; r <= d.rows; ++r) at(0, r) = GbkText(std::to_string(r));
    // Only entry 1 gets start-up texts; rows 2 onward start empty.
    if (d.rows >= 1)
        for (int c = 1; c < d.columns && c <= static_cast<int>(d.firstEntry.size()); ++c)
            at(c, 1) = toGbk(d.firstEntry[static_cast<std::size_t>(c - 1)]);
    return cells;
}

// Every setting at its start-up default, texts converted to GBK once for the run.
const std::vector<Slot>& startSlots() {
    // A function-local static built on first use; every new model and each resetToDefaults copy
    // from it.
    static const std::vector<Slot> slots = [] {
        const auto& defs = catalogue();
        std::vector<Slot> s(defs.size());
        for (std::size_t i = 0; i < defs.size(); ++i) {
            const SettingDef& d = defs[i];
            switch (d.kind) {
                case Kind::Text:
                case Kind::Memo: s[i].text = toGbk(d.defaultText); break;
                case Kind::Grid: s[i].cells = startCells(d); break;
                // Every numeric kind (Spin, Check, List, Track, Radio) starts at defaultValue.
                default: s[i].number = d.defaultValue; break;
            }
            s[i].enabled = d.enabledAtStart;
        }
        // Companions follow their switches' start-up states.
        for (const EnableRule& rule : enableRules()) {
            // A rule whose switch is not in the catalogue is skipped, as is any companion not in
            // it.
            std::size_t sw = indexOf(rule.switchName);
            if (sw == std::string::npos) continue;
            for (std::string_view c : rule.companions) {
                std::size_t ci = indexOf(c);
                // This overrides the companion's enabledAtStart; a companion named by two rules
                // keeps the later rule's result.
                if (ci != std::string::npos) s[ci].enabled = s[sw].number != 0;
            }
        }
        return s;
    }();
    return slots;
}

// Compares values only; enabled states are compared separately by resetToDefaults.
bool sameValue(const Slot& a, const Slot& b) {
    return a.number == b.number && a.text == b.text && a.cells == b.cells;
}

// "  -12 " -> -12; nullopt for anything that is not a decimal integer. Digits beyond the int
// range saturate, so a huge number still clamps to the nearer end of the range.
std::optional<long long> parseInteger(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // A lone sign or an all-space text is no number.
    if (s.empty()) return std::nullopt;
    long long v = 0;
    // kCap is INT_MAX + 1, so v never exceeds it and v * 10 cannot overflow: "99999999999" stays
    // at 2147483648, negated that is INT_MIN, and setNumber's clamp takes either to the range.
    constexpr long long kCap = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    for (char ch : s) {
        // Any inner space or other character rejects the whole text.
        if (ch < '0' || ch > '9') return std::nullopt;
        v = std::min(kCap, v * 10 + (ch - '0'));
    }
    return negative ? -v : v;
}

}  // namespace

// All state of one model: defs refers to the shared catalogue, slots is this model's own copy of
// the start state.
struct SettingsModel::Impl {
    const std::vector<SettingDef>& defs = catalogue();
    std::vector<Slot> slots = startSlots();
    // An observer may add or remove observers while it is told of a change: removal only
    // empties the entry until no notification is running, so none is skipped or called late,
    // and the running call keeps its own function alive.
    std::vector<std::pair<int, std::shared_ptr<const Observer>>> observers;
    // Ids are never reused, so unobserve with an old id cannot remove a newer observer.
    int nextId = 1;
    // Depth of running notify calls; while nonzero, removed observers stay as empty entries.
    int notifying = 0;
    EditHistory history;
    // One listener only; onHistoryChange replaces any earlier one.
    std::function<void()> historyListener;
    std::string paramFile;

    using Pending = std::vector<std::pair<std::size_t, Change>>;

    void historyChanged() {
        if (historyListener) historyListener();
    }

    // The changes of one call of the model are one step, or part of the EditStep around it.
    struct Recording {
        Impl& impl;
        // The step is closed when the setter returns, after its notify, so observers run while it
        // is still open and an undo they ask for is refused by undo()'s isOpen check.
        explicit Recording(Impl& m) : impl(m) { impl.history.open(false); }
        ~Recording() {
            if (impl.history.close()) impl.historyChanged();
        }
    };

    // The flag handed to history.record: true for kinds edited by typing or dragging, false for
    // check, list and radio records.
    static bool typedKind(Kind k) {
        return k == Kind::Text || k == Kind::Memo || k == Kind::Spin || k == Kind::Track || k == Kind::Grid;
    }

    void record(std::size_t i, int cell, SettingValue before, SettingValue after) {
        // A setting that is not tracked changes without a record, so undo never touches it and it
        // never marks the model modified.
        if (defs[i].tracked) history.record({i, cell, std::move(before), std::move(after)}, typedKind(defs[i].kind));
    }

    // Puts one recorded value back (before) or again (after), with the kind's rules.
    void apply(const EditRecord& r, bool after, Pending& out) {
        const SettingValue& v = after ? r.after : r.before;
        Slot& s = slots[r.setting];
        // A cell index of 0 or more is a grid cell's flat index, as setCell records it; -1 stands
        // for the whole value.
        if (r.cell >= 0) {
            s.cells[static_cast<std::size_t>(r.cell)] = v.text;
        } else {
            switch (defs[r.setting].kind) {
                case Kind::Text:
                case Kind::Memo: s.text = v.text; break;
                case Kind::Grid: s.cells = v.cells; break;
                // Numeric kinds go through store so a replayed check box re-runs its enable rule;
                // store queues its own change (or none when equal), hence the return.
                default: store(r.setting, v.number, out); return;
            }
        }
        out.emplace_back(r.setting, Change::Value);
    }

    void applyAll(const std::vector<EditRecord>& records, bool after) {
        Pending changes;
        {
            // The flag's scope closes before notify, so observers are told outside it.
            RaisedFlag replaying(history.applying);
            // Redo replays forward; undo replays backward, so a setting changed twice in one step
            // (5 to 7, then 7 to 9) ends at its first before value, 5.
            if (after)
                for (const EditRecord& r : records) apply(r, true, changes);
            else
                for (auto r = records.rbegin(); r != records.rend(); ++r) apply(*r, false, changes);
        }
        notify(changes);
    }

    void notify(const Pending& changes) {
        struct Running {  // also when an observer throws
            Impl& impl;
            explicit Running(Impl& m) : impl(m) { ++impl.notifying; }
            ~Running() {
                // Only the outermost notify compacts the list, dropping the entries unobserve
                // emptied.
                if (--impl.notifying == 0)
                    std::erase_if(impl.observers, [](const auto& o) { return !o.second; });
            }
        } running(*this);
        // Each change goes to every observer before the next change, in the order the setter
        // queued them.
        for (const auto& [i, what] : changes) {
            // Indexing by k with size() read each pass: an observer added during the call hears
            // the later changes, and reallocation invalidates no reference.
            for (std::size_t k = 0; k < observers.size(); ++k) {
                std::shared_ptr<const Observer> fn = observers[k].second;
                if (fn) (*fn)(defs[i].name, what);
            }
        }
    }

    // Equal state queues nothing. Enabled states are never recorded, so undo restores them only
    // through store's enable rule.
    void enable(std::size_t i, bool on, Pending& out) {
        if (slots[i].enabled == on) return;
        slots[i].enabled = on;
        out.emplace_back(i, Change::Enabled);
    }

    void store(std::size_t i, int v, Pending& out) {
        // An unchanged value makes no record, no notice and runs no enable rule, so checking a box
        // already checked leaves its companions as they are.
        if (slots[i].number == v) return;
        record(i, -1, SettingValue::of(slots[i].number), SettingValue::of(v));
        slots[i].number = v;
        out.emplace_back(i, Change::Value);
        const SettingDef& d = defs[i];
        // Checking a switch (0 to 1) enables each companion and unchecking disables them, all
        // queued in the same Pending list as the value change.
        if (d.kind == Kind::Check) {
            for (std::string_view c : companionsOf(d.name)) {
                std::size_t ci = indexOf(c);
                if (ci != std::string::npos) enable(ci, v != 0, out);
            }
        }
    }

    // Takes long long so setSpinText's parsed value is clamped before narrowing to int.
    void setNumber(std::size_t i, long long v) {
        const SettingDef& d = defs[i];
        Recording step(*this);
        Pending changes;
        switch (d.kind) {
            case Kind::Spin:
            // With min 1 and max 99, an input of 150 stores 99 and INT_MIN stores 1.
            case Kind::Track: store(i, static_cast<int>(std::clamp<long long>(v, d.min, d.max)), changes); break;
            case Kind::List: {
                long long n = d.items ? static_cast<long long>(d.items->size()) : 0;
                // Any index outside [0, size) becomes -1, also for a list with no items (n = 0).
                store(i, v >= 0 && v < n ? static_cast<int>(v) : -1, changes);
                break;
            }
            case Kind::Check: store(i, v != 0 ? 1 : 0, changes); break;
            case Kind::Radio:
                // The others of the group go off before this one reads as on.
                if (v != 0 && slots[i].number == 0) {
                    for (std::size_t j = 0; j < defs.size(); ++j)
                        if (j != i && defs[j].kind == Kind::Radio &&
                            defs[j].radioGroup == d.radioGroup)
                            store(j, 0, changes);
                }
                store(i, v != 0 ? 1 : 0, changes);
                break;
            // Text, memo and grid kinds ignore numbers: nothing is stored or told.
            default: return;
        }
        notify(changes);
    }

    GbkText* cellAt(std::size_t i, int column, int row) {
        const SettingDef& d = defs[i];
        // Matches startCells' layout: columns 0 to columns - 1, rows 0 to rows inclusive; anything
        // else, or a setting that is no grid, gives null.
        if (d.kind != Kind::Grid || column < 0 || column >= d.columns || row < 0 || row > d.rows)
            return nullptr;
        return &slots[i].cells[static_cast<std::size_t>(row * d.columns + column)];
    }
};

SettingsModel::SettingsModel() : impl_(std::make_unique<Impl>()) {}
SettingsModel::~SettingsModel() = default;

const SettingDef* SettingsModel::find(std::string_view name) const {
    std::size_t i = indexOf(name);
    return i == std::string::npos ? nullptr : &impl_->defs[i];
}

const SettingDef* SettingsModel::find(std::string_view name, Kind expected) const {
    const SettingDef* d = find(name);
    return d && d->kind == expected ? d : nullptr;
}

const std::vector<SettingDef>& SettingsModel::settings() const { return impl_->defs; }

// A setting of another kind reads as empty text, like an unknown name.
GbkText SettingsModel::text(std::string_view name) const {
    std::size_t i = indexOf(name);
    if (i == std::string::npos) return {};
    Kind k = impl_->defs[i].kind;
    return k == Kind::Text || k == Kind::Memo ? impl_->slots[i].text : GbkText{};
}

void SettingsModel::setText(std::string_view name, const GbkText& value) {
    std::size_t i = indexOf(name);
    if (i == std::string::npos) return;
    Kind k = impl_->defs[i].kind;
    // Equal text returns before any step opens, so nothing is recorded or told.
    if ((k != Kind::Text && k != Kind::Memo) || impl_->slots[i].text == value) return;
    Impl::Recording step(*impl_);
    impl_->record(i, -1, SettingValue::of(impl_->slots[i].text), SettingValue::of(value));
    impl_->slots[i].text = value;
    impl_->notify({{i, Change::Value}});
}

int SettingsModel::value(std::string_view name) const {
    std::size_t i = indexOf(name);
    if (i == std::string::npos) return 0;
    switch (impl_->defs[i].kind) {
        case Kind::Text:
        case Kind::Memo:
        // Text, memo and grid kinds read 0, like an unknown name.
        case Kind::Grid: return 0;
        default: return impl_->slots[i].number;
    }
}

void SettingsModel::setValue(std::string_view name, int value) {
    std::size_t i = indexOf(name);
    if (i != std::string::npos) impl_->setNumber(i, value);
}

void SettingsModel::setSpinText(std::string_view name, std::string_view text) {
    std::size_t i = indexOf(name);
    if (i == std::string::npos || impl_->defs[i].kind != Kind::Spin) return;
    std::optional<long long> n = parseInteger(text);
    // Non-numeric text stores min: "abc" in a 5..60 spin stores 5; a number goes through
    // setNumber's clamp.
    impl_->setNumber(i, n ? *n : impl_->defs[i].min);
}

GbkText SettingsModel::cell(std::string_view grid, int column, int row) const {
    std::size_t i = indexOf(grid);
    if (i == std::string::npos) return {};
    const GbkText* c = impl_->cellAt(i, column, row);
    return c ? *c : GbkText{};
}

void SettingsModel::setCell(std::string_view grid, int column, int row, const GbkText& value) {
    std::size_t i = indexOf(grid);
    if (i == std::string::npos) return;
    GbkText* c = impl_->cellAt(i, column, row);
    // Out of range, not a grid, or unchanged: no record and no notice.
    if (!c || *c == value) return;
    Impl::Recording step(*impl_);
    // The record keeps the cell's flat index, row * columns + column, which apply writes back into
    // cells.
    impl_->record(i, static_cast<int>(c - impl_->slots[i].cells.data()), SettingValue::of(*c), SettingValue::of(value));
    *c = value;
    impl_->notify({{i, Change::Value}});
}

bool SettingsModel::enabled(std::string_view name) const {
    std::size_t i = indexOf(name);
    return i != std::string::npos && impl_->slots[i].enabled;
}

// No Recording is opened and enable records nothing: an enabled state set here is neither undone
// nor counted as modified.
void SettingsModel::setEnabled(std::string_view name, bool on) {
    std::size_t i = indexOf(name);
    if (i == std::string::npos) return;
    Impl::Pending changes;
    impl_->enable(i, on, changes);
    impl_->notify(changes);
}

void SettingsModel::resetToDefaults() {
    const std::vector<Slot>& start = startSlots();
    Impl::Recording step(*impl_);
    Impl::Pending changes;
    for (std::size_t i = 0; i < start.size(); ++i) {
        Slot& s = impl_->slots[i];
        if (!sameValue(s, start[i])) {
            // One whole-value record per changed setting, with cell -1, so undo puts back text,
            // number and cells through apply's kind rules.
            impl_->record(i, -1, {s.text, s.number, s.cells}, {start[i].text, start[i].number, start[i].cells});
            s.text = start[i].text;
            s.number = start[i].number;
            s.cells = start[i].cells;
            changes.emplace_back(i, Change::Value);
        }
        // Enabled states jump straight to their start states without store, so no check box's rule
        // runs; the start slots already hold the rules' results.
        if (s.enabled != start[i].enabled) {
            s.enabled = start[i].enabled;
            changes.emplace_back(i, Change::Enabled);
        }
    }
    impl_->notify(changes);
}

// Held through a shared_ptr so a running notify can keep the function alive after unobserve.
int SettingsModel::observe(Observer observer) {
    int id = impl_->nextId++;
    impl_->observers.emplace_back(id, std::make_shared<const Observer>(std::move(observer)));
    return id;
}

bool SettingsModel::modified() const { return impl_->history.modified(); }

void SettingsModel::markUnmodified() {
    impl_->history.markUnmodified();
    // The listener is told even when the model was already unmodified.
    impl_->historyChanged();
}

void SettingsModel::markSaved(std::string paramFile) {
    impl_->paramFile = std::move(paramFile);
    markUnmodified();
}

const std::string& SettingsModel::paramFile() const { return impl_->paramFile; }

bool SettingsModel::canUndo() const { return impl_->history.canUndo(); }
bool SettingsModel::canRedo() const { return impl_->history.canRedo(); }
bool SettingsModel::nextUndoQuiet() const { return impl_->history.nextUndoQuiet(); }
bool SettingsModel::nextRedoQuiet() const { return impl_->history.nextRedoQuiet(); }

bool SettingsModel::undo() {
    if (impl_->history.isOpen()) return false;  // not from inside a step that is still filling
    const EditSteps* step = impl_->history.undo();
    if (!step) return false;
    // false: the step's records are replayed backward to their before values.
    impl_->applyAll(step->records, false);
    impl_->historyChanged();
    return true;
}

bool SettingsModel::redo() {
    if (impl_->history.isOpen()) return false;
    const EditSteps* step = impl_->history.redo();
    if (!step) return false;
    impl_->applyAll(step->records, true);
    impl_->historyChanged();
    return true;
}

void SettingsModel::sealEdit() { impl_->history.seal(); }

void SettingsModel::onHistoryChange(std::function<void()> listener) {
    impl_->historyListener = std::move(listener);
}

// Unrecorded only raises the history's pause count; Run and Quiet open a step, Quiet marking it
// quiet.
void SettingsModel::beginStep(int rules) {
    if (rules == static_cast<int>(EditStep::Rules::Unrecorded)) ++impl_->history.paused;
    else impl_->history.open(rules == static_cast<int>(EditStep::Rules::Quiet));
}

// Must receive the same rules beginStep got, which EditStep ensures by keeping them in rules_.
void SettingsModel::endStep(int rules) {
    if (rules == static_cast<int>(EditStep::Rules::Unrecorded)) --impl_->history.paused;
    else if (impl_->history.close()) impl_->historyChanged();
}

// takeOpen hands over the open step's records; replaying them backward to their before values
// restores the settings and notifies observers.
void SettingsModel::rollBackStep() { impl_->applyAll(impl_->history.takeOpen(), false); }

void SettingsModel::unobserve(int id) {
    for (auto& o : impl_->observers)
        if (o.first == id) o.second.reset();
    // Outside any notify the emptied entry is erased at once; an unknown id changes nothing.
    if (impl_->notifying == 0)
        std::erase_if(impl_->observers, [](const auto& o) { return !o.second; });
}

}  // namespace tq
