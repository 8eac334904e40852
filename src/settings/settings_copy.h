#pragma once
// One model's settings into another: every value, grid cell and enabled state, set through the
// target's own setters, so its observers hear of what changed and of nothing else. A job that
// must leave the window as it was when it does not finish (a read the person cancels) works
// on a copy and hands the result over with this.
namespace tq {

class SettingsModel;

void copySettings(const SettingsModel& from, SettingsModel& to);

}  // namespace tq
