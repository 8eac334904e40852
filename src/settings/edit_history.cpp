/*
 * Gathers value changes into an open step, then keeps closed steps in a list with a position and a
 * saved marker. open and close nest through depth_, and only the outermost pair makes a step.
 * Inside a step, openIndex_ folds repeated changes of one cell into a single record that keeps the
 * first before and the latest after. close drops records that ended where they began and pushes
 * the rest. push either merges typing into the last step or cuts off the redo tail and appends.
 * undo and redo move the position and seal the step they return.
 */
#include "settings/edit_history.h"

#include <algorithm>
#include <utility>

namespace tq {

void EditHistory::open(bool quiet) {
    // Only the outermost open resets the step. continuous starts true and is cleared by any record
    // that is not continuous or is made at a nested depth.
    if (depth_++ == 0) {
        open_ = EditSteps{};
        openIndex_.clear();
        open_.continuous = true;
    }
    open_.quiet = open_.quiet || quiet;
}

void EditHistory::record(EditRecord r, bool continuous) {
    if (applying || paused > 0) return;
    if (depth_ != 1 || !continuous) open_.continuous = false;
    // The key packs the setting index above the cell + 1: setting 5, cell 3 gives (5 << 32) | 4,
    // and a whole value (cell -1) gives a low part of 0.
    auto [at, fresh] = openIndex_.try_emplace(keyOf(r), open_.records.size());
    if (fresh) open_.records.push_back(std::move(r));
    else open_.records[at->second].after = std::move(r.after);
}

bool EditHistory::close() {
    // An unmatched close at depth 0 is ignored.
    if (depth_ == 0 || --depth_ > 0) return false;
    EditSteps step = std::move(open_);
    open_ = EditSteps{};
    openIndex_.clear();
    // Drops records that changed nothing overall, for example a cell typed into and then put back.
    std::erase_if(step.records, [](const EditRecord& r) { return r.before == r.after; });
    if (step.records.empty()) return false;
    step.continuous = step.continuous && step.records.size() == 1;
    return push(std::move(step));
}

// The step stays open (depth_ is untouched); only its records so far are handed out.
std::vector<EditRecord> EditHistory::takeOpen() {
    std::vector<EditRecord> taken = std::move(open_.records);
    open_.records.clear();
    openIndex_.clear();
    return taken;
}

bool EditHistory::push(EditSteps step) {
    const auto position = static_cast<std::ptrdiff_t>(position_);
    // Typing on in the same cell joins the step it began, unless the settings were saved since.
    if (step.continuous && position_ > 0 && position_ == steps_.size() && saved_ != position) {
        EditSteps& last = steps_.back();
        if (last.continuous && !last.sealed && keyOf(last.records[0]) == keyOf(step.records[0])) {
            last.records[0].after = std::move(step.records[0].after);
            // The merged typing has cancelled the whole step, so it is removed. This still counts
            // as a change of the history.
            if (last.records[0].before == last.records[0].after) {  // typed back to where it was
                steps_.pop_back();
                --position_;
            }
            return true;
        }
    }
    // Appending a new step discards every undone step after the position.
    steps_.resize(position_);
    // The saved state could only be reached by redo, which is now gone, so every later position
    // counts as modified.
    if (saved_ > position) saved_ = -1;  // the saved state lay among the steps undone
    steps_.push_back(std::move(step));
    ++position_;
    if (steps_.size() > kMostSteps) {
        steps_.erase(steps_.begin());
        --position_;
        // The saved marker shifts down with the steps. When it was 0, the saved state was the
        // dropped step's start, and it becomes unreachable (-1).
        saved_ = saved_ > 0 ? saved_ - 1 : -1;
    }
    return true;
}

const EditSteps* EditHistory::undo() {
    if (!canUndo()) return nullptr;
    // Sealing the returned step keeps later typing from merging into a step that was undone or
    // redone.
    EditSteps& step = steps_[--position_];
    step.sealed = true;
    return &step;
}

const EditSteps* EditHistory::redo() {
    if (!canRedo()) return nullptr;
    EditSteps& step = steps_[position_++];
    step.sealed = true;
    return &step;
}

void EditHistory::seal() {
    if (position_ > 0) steps_[position_ - 1].sealed = true;
}

}  // namespace tq
