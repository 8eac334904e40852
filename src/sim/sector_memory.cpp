#include "sim/sector_memory.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace tq::sim {

bool SectorMemory::load(const std::string& path, std::string& error) {
    // Only a file: a device such as /dev/zero would never end, a pipe would wait for a writer.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "cannot open " + path + ": not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    // One byte more than an image, to tell a larger file without reading all of it.
    std::vector<char> bytes(kImageBytes + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() != kImageBytes) {
        error = path + " holds " + (bytes.size() > kImageBytes ? "more than " + std::to_string(kImageBytes)
                                                                 : std::to_string(bytes.size())) +
                " bytes, not " + std::to_string(kImageBytes);
        return false;
    }
    for (int s = 0; s < kSectorCount; ++s)
        std::memcpy(sectors[s].data(), bytes.data() + s * kSectorBytes, kSectorBytes);
    return true;
}

bool SectorMemory::save(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const Sector& s : sectors)
        out.write(reinterpret_cast<const char*>(s.data()), static_cast<std::streamsize>(s.size()));
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace tq::sim
