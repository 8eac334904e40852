#pragma once
// The settings as a terminal holds them: a memory decoded into settings, and settings written
// into a memory exactly as a write stores them. Comparing two sides in this form shows only
// what matters to the terminal (a number written "0010" is the terminal's "10", a name longer
// than its field is cut there, group numbers follow the numbering scheme).
#include "image/local_time.h"
#include "image/param_image.h"
#include "paramfile/param_keys.h"
#include "programming/terminal_memory.h"

namespace tq {

class SettingsModel;

// A write's change to sector 0 as the terminal delivered it: every field a setting covers (the
// calibration fields only when asked), the status bits no setting covers as this sector has
// them, and the time of the write.
void encodeForWrite(const SettingsModel& settings, ParamImage& sector0, bool calibration, const LocalTime& now);

// The memory after a write of these settings into base: sector 0 and the phone book.
TerminalMemory writtenMemory(const SettingsModel& settings, TerminalMemory base, bool calibration);

// The settings of sector 0 and the phone book of sectors 1 and 2, into model.
void decodeMemory(const TerminalMemory& memory, SettingsModel& model);

// Whether the terminal's memory holds the key's setting (sector 0 or the phone book), and
// whether that is a calibration value of the test page.
bool heldByTerminal(const ParamKey& key);
bool isCalibration(const ParamKey& key);

}  // namespace tq
