#pragma once
// How the window shows frequencies, as the person left it, kept in the user's tq350.ini:
//
//   [display]
//   frequencies=mhz        (or units: seven digits of 100 Hz, the default)
//
// Only the window's fields follow it; files, the wire and the commands keep the seven digits.
namespace tq {

bool frequenciesInMhz();

// Remembers the choice, writing the file at once; false when it cannot be written.
[[nodiscard]] bool rememberFrequenciesInMhz(bool inMhz);

}  // namespace tq
