/*
 * Saves a sector memory to an image file and loads it back unchanged, then checks that loading
 * refuses files one byte short or long, a missing file and a device. A failed load must leave the
 * memory as it was and say why.
 */
#include "sim/sector_memory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace tq::sim {
namespace {

TEST(SectorMemory, ImageFileRoundTripAndWrongSizeRefused) {
    // The process id in the folder name keeps test programs running at the same time apart.
    auto dir = std::filesystem::temp_directory_path() / ("tq350_sim_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string image = (dir / "image.bin").string();

    SectorMemory m;
    for (int s = 0; s < kSectorCount; ++s)
        for (std::size_t i = 0; i < kSectorBytes; ++i)
            m.sectors[s][i] = static_cast<std::uint8_t>(s * 31 + i);
    std::string error;
    ASSERT_TRUE(m.save(image, error)) << error;
    EXPECT_EQ(std::filesystem::file_size(image), kImageBytes);

    SectorMemory back;
    ASSERT_TRUE(back.load(image, error)) << error;
    EXPECT_EQ(back.sectors, m.sectors);

    // One byte short: the message must name the size actually found, 32767.
    std::filesystem::resize_file(image, kImageBytes - 1);
    SectorMemory fresh;
    EXPECT_FALSE(fresh.load(image, error));
    EXPECT_NE(error.find("32767"), std::string::npos);
    EXPECT_EQ(fresh.sectors[0][0], 0xFF);  // untouched
    // A path that does not exist is refused as well.
    EXPECT_FALSE(fresh.load((dir / "missing.bin").string(), error));
    // Files that are no image end at once: a device without end, one byte too many.
    EXPECT_FALSE(fresh.load("/dev/zero", error));
    EXPECT_EQ(error, "cannot open /dev/zero: not a file");
    std::filesystem::resize_file(image, kImageBytes + 1);
    EXPECT_FALSE(fresh.load(image, error));
    EXPECT_NE(error.find("more than 32768"), std::string::npos) << error;
    // Saving into a folder that does not exist must fail rather than create it.
    EXPECT_FALSE(m.save((dir / "no/such/dir.bin").string(), error));

    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tq::sim
