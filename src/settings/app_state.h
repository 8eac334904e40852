#pragma once
// Program-wide state held next to the settings.

namespace tq {

struct AppState {
    bool testUnlocked = false;   // set once the production-test password was accepted
    bool bulkUpdate = false;     // raised while program code fills settings
    bool bannerPhase = true;     // Timer1
    bool callTestPhase = true;   // Timer2
};

// Raises the bulk-update flag for a scope and restores what it was on every exit path.
class BulkUpdate {
public:
    explicit BulkUpdate(AppState& s) : state_(s), was_(s.bulkUpdate) { state_.bulkUpdate = true; }
    ~BulkUpdate() { state_.bulkUpdate = was_; }
    BulkUpdate(const BulkUpdate&) = delete;
    BulkUpdate& operator=(const BulkUpdate&) = delete;

private:
    AppState& state_;
    bool was_;
};

}  // namespace tq
