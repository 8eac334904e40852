#pragma once
// What the simulated terminal took in through its loaders, kept for inspection.
#include <cstdint>
#include <string>

namespace tq::sim {

// One DSP program or download, as the terminal would store it (a picture as its 230400
// bytes, red, green, blue, top row first).
struct Received {
    std::string what;      // "dsp", "font", "boot", "off", "wallpaper"
    std::string bytes;
    bool complete = false;  // the transfer ended as the protocol ends it
    std::string fault;      // the first place where the sender broke the protocol, if any
};

// Where the running transfer stands, for the loader's handlers.
struct Upload {
    int kind = -1;              // the download kind of "D_HZK%d"; -1 for a DSP program
    std::int64_t size = 0;      // DSP program: the size its header states
    std::int64_t cells = 0;     // DSP program: the cell count its header states
    std::int64_t next = 0;      // the next cell or data frame, counting from 0
    std::uint8_t sequence = 0;  // downloads: the sequence byte the next frame must carry
};

}  // namespace tq::sim
