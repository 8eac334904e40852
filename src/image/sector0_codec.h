#pragma once
// Sector 0 to the settings and back, driven by the layout table.
#include "image/local_time.h"
#include "image/param_image.h"
#include "image/status_copy.h"

namespace tq {

class SettingsModel;

// Fills the settings from a sector in read order (CB_SMess before any group number, each check
// box before the controls its enable rule governs) and replaces the status byte copy. The
// calibration fields are always decoded.
void decodeSector0(const ParamImage& sector, SettingsModel& model, StatusCopy& status);

struct EncodeOptions {
    bool calibration = false;  // also write the test page's calibration fields
    LocalTime now;             // goes into the time-of-write bytes
};

// Overwrites in place every field a setting covers, and nothing else: bit fields change only
// their own bits, and the status bytes are rebuilt from the copy (which keeps the result).
// Group numbers all use the scheme CB_SMess selects when the call starts.
void encodeSector0(const SettingsModel& model, ParamImage& sector, StatusCopy& status,
                   const EncodeOptions& options);

}  // namespace tq
