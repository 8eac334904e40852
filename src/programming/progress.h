#pragma once
// The progress notice's bar as a job advances it: each step adds to the figure and shows it.
#include "shell/shell.h"

namespace tq {

class Progress {
public:
    explicit Progress(Shell& shell) : shell_(shell) {}
    void add(int step) { set(value_ + step); }
    void set(int percent) {
        value_ = percent;
        shell_.progressSet(value_);
    }
    int value() const { return value_; }

private:
    Shell& shell_;
    int value_ = 0;
};

}  // namespace tq
