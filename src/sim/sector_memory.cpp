#include "sim/sector_memory.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace tq::sim {

bool SectorMemory::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() != kImageBytes) {
        error = path + " holds " + std::to_string(bytes.size()) + " bytes, not " +
                std::to_string(kImageBytes);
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
