#pragma once
// What the simulated terminal received, as files a person can look at: a picture as a
// top-down 24-bit bitmap, everything else as the bytes that came.
#include <string>

#include "sim/received.h"

namespace tq::sim {

// "<what>-<number>.bmp" for a whole picture, "<what>-<number>.bin" otherwise.
std::string receivedFileName(const Received& r, int number);
std::string receivedFileBytes(const Received& r);

}  // namespace tq::sim
