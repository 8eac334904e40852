// The serial trace of a handshake, as a bug report would carry it.
#include "link/serial_trace.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli_run.h"
#include "link/handshake.h"
#include "shell/recording_shell.h"
#include "sim_port.h"

namespace tq {
namespace {

// The fixture provides a temporary directory, dir, for the trace file.
struct SerialTraceTest : TempDirTest {};

// After a header line, each trace line starts with a 12-column time in seconds and a space. Then
// comes the burst: its direction, byte count, hex bytes, and text with unprintable bytes shown as
// dots. Times never decrease from line to line.
TEST_F(SerialTraceTest, AHandshakeIsOneLinePerBurstWithTimeDirectionHexAndText) {
    const std::string path = dir + "/trace.txt";
    setSerialTrace(SerialTrace::open(path));
    {
        SimPort sim;
        // Because the select command gets no answer, the one-byte read times out, and the trace
        // records this as an incoming burst of zero bytes.
        sim.fault("FL_E:silence");
        RecordingShell shell;
        SerialLink link;
        ASSERT_TRUE(Handshake(shell, link, kPort, Transfer::Read));
        std::uint8_t byte;
        link.WriteBytes("FL_E0\r");
        EXPECT_EQ(link.ReadBytes({&byte, 1}), 0u);  // the silence shows too
        link.CloseCommPort();

        std::istringstream in(readAll(path));
        std::string line, times;
        std::vector<std::string> bursts;
        std::getline(in, line);
        EXPECT_TRUE(line.starts_with("# tq350 serial trace")) << line;
        double last = 0;
        while (std::getline(in, line)) {
            const double t = std::stod(line.substr(0, 12));  // seconds, right-aligned, microseconds
            EXPECT_GE(t, last) << line;
            last = t;
            bursts.push_back(line.substr(13));
        }
        // Open and close show as marker lines. The preamble and the query are two separate
        // outgoing bursts, and the reply is one incoming burst.
        const std::vector<std::string> expected = {
            "# open " + sim.host.path(),
            "> 2 | 51 91 | Q.",
            "> 11 | 47 65 74 56 65 72 73 69 6f 6e 0d | GetVersion.",
            "< 16 | 54 51 33 35 30 20 53 49 4d 20 56 32 2e 33 31 0d | TQ350 SIM V2.31.",
            "> 6 | 46 4c 5f 45 30 0d | FL_E0.",
            "< 0",
            "# close",
        };
        EXPECT_EQ(bursts, expected);
    }
    // Passing nullptr turns tracing off.
    setSerialTrace(nullptr);

    // Off again: nothing more is written.
    const std::string before = readAll(path);
    SimPort sim;
    RecordingShell shell;
    SerialLink link;
    ASSERT_TRUE(Handshake(shell, link, kPort, Transfer::Read));
    link.CloseCommPort();
    EXPECT_EQ(readAll(path), before);
}

// Lines get the device path in brackets only while both ports are open. The second port's open
// marker, and any line written while a single port is open, carry no prefix.
TEST_F(SerialTraceTest, WhileTwoPortsAreOpenEachLineNamesItsDevice) {
    const std::string path = dir + "/trace.txt";
    setSerialTrace(SerialTrace::open(path));
    sim::PtyHost first, second;
    SerialLink a, b;
    // openQuietly returns an OpenError instead of showing messages, so no shell is needed.
    ASSERT_EQ(a.openQuietly(first.path()), OpenError::None);
    a.WriteBytes("A\r");
    ASSERT_EQ(b.openQuietly(second.path()), OpenError::None);
    a.WriteBytes("AA\r");
    b.WriteBytes("B\r");
    b.CloseCommPort();
    a.WriteBytes("AAA\r");
    a.CloseCommPort();
    setSerialTrace(nullptr);

    std::istringstream in(readAll(path));
    std::string line;
    std::vector<std::string> lines;
    std::getline(in, line);
    while (std::getline(in, line)) lines.push_back(line.substr(13));
    const std::vector<std::string> expected = {
        "# open " + first.path(),
        "> 2 | 41 0d | A.",
        "# open " + second.path(),
        "[" + first.path() + "] > 3 | 41 41 0d | AA.",
        "[" + second.path() + "] > 2 | 42 0d | B.",
        "[" + second.path() + "] # close",
        "> 4 | 41 41 41 0d | AAA.",
        "# close",
    };
    EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace tq
