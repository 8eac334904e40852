/*
 * Tests `read` and `write` against a simulated terminal. The fixture loads known bytes into the
 * simulated memory sectors, and each command runs through runCli with `--com` naming the simulated
 * port. `read` saves an INI settings file and, with `--records`, one CSV file per record list.
 * `write` loads an INI file into sector 0 but leaves the calibration fields alone. Injected faults
 * make a read or a write fail, and usage errors are checked to send nothing over the wire.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "cli_run.h"
#include "terminal_fixture.h"
#include "text/gbk_text.h"

namespace tq {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// Gives sector 0 a GBK channel name at byte 82 and a calibration label at byte 1845. Sector 1 gets
// one phonebook record, with the name at byte 10 and the number at byte 30. Sector 3 gets an inbox
// text holding a comma and double quotes.
struct TerminalCommands : TempDirTest {
    void SetUp() override {
        TempDirTest::SetUp();
        ParamImage s0{};
        put(s0, 82, toGbk("调度").bytes());  // EChName1
        put(s0, 1845, "LABEL-0001");      // EUserLabel, a calibration field
        terminal.setSector(0, s0);
        ParamImage book{};
        put(book, 10, toGbk("张三").bytes());
        put(book, 30, "13800001111");
        terminal.setSector(1, book);
        ParamImage inbox{};
        put(inbox, 30, "a,\"b\"");
        terminal.setSector(3, inbox);
    }
    TerminalFixture terminal;
};

TEST_F(TerminalCommands, ReadSavesTheSettingsAndTheRecordGrids) {
    const std::string ini = dir + "/a.ini", records = dir + "/rec";
    // The read saves the settings to a.ini and the record lists into the rec folder.
    CliOutcome r = runCli({"read", "-o", ini, "--records", records, "--com", std::string(kPort)});
    ASSERT_EQ(r.code, 0) << r.err;
    // The output shows the simulator's version string between the start and end messages.
    EXPECT_EQ(r.out, "读取数据\n"s + std::string(sim::kDefaultVersion) + "\n读取数据完成\n数据已存盘\n");
    EXPECT_EQ(r.err, "");
    EXPECT_NE(readAll(ini).find("\r\nEChName1=" + toGbk("调度").bytes() + "\r\n"), std::string::npos);

    const std::string book = readAll(records + "/phonebook.csv");
    // The phonebook CSV starts with a header whose first column is blank, then numbered rows;
    // empty records still get a row.
    EXPECT_TRUE(book.starts_with(",姓名,电话号码,备注\r\n1,张三,13800001111,\r\n2,,,\r\n")) << book;
    // A header plus 100 record rows gives 101 line breaks.
    EXPECT_EQ(std::count(book.begin(), book.end(), '\n'), 101);
    // A field holding a comma and quotes is wrapped in quotes with each inner quote doubled, so
    // a,"b" becomes "a,""b""".
    EXPECT_TRUE(readAll(records + "/inbox.csv").starts_with(",内容,主叫号码,姓名,被叫号码,说明\r\n1,\"a,\"\"b\"\"\",,,,\r\n"));
    for (const char* f : {"outbox", "drafts", "dialled", "answered", "missed"})
        EXPECT_TRUE(fs::exists(records + "/" + f + ".csv")) << f;

    // An existing file is replaced only with --yes, and then without reading twice for nothing.
    CliOutcome again = runCli({"read", "-o", ini, "--com", std::string(kPort)});
    EXPECT_EQ(again.code, 1);
    EXPECT_NE(again.err.find("已存在,是否覆盖?"), std::string::npos);
    // The device itself may stand for the port name, its path taken whole (longer than the
    // eight bytes a port name keeps).
    const std::string device = terminal.host.path();
    // The pty path is longer than eight bytes, which shows the full path is used rather than a
    // truncated port name.
    ASSERT_GT(device.size(), 8u);
    EXPECT_EQ(runCli({"read", "-o", ini, "--yes", "--com", device}).code, 0);
}

TEST_F(TerminalCommands, AFailingReadWritesNothing) {
    // The terminal stays silent on the FL_E3 command, which makes the read fail.
    terminal.fault("FL_E3:silence");
    CliOutcome r = runCli({"read", "-o", dir + "/a.ini", "--records", dir + "/rec", "--com", std::string(kPort)});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "读取数据失败\n");
    // Neither the INI file nor the records folder was created, so the temp folder is still empty.
    EXPECT_TRUE(fs::is_empty(dir));
}

// Writes a file that sets a channel name and also a calibration label; only the channel name
// reaches the terminal.
TEST_F(TerminalCommands, WriteLoadsTheFileAndNeverWritesCalibration) {
    const std::string ini = dir + "/w.ini";
    std::ofstream(ini, std::ios::binary) << "[TQ350]\r\nEChName1=" << toGbk("车队").bytes()
                                         << "\r\nEUserLabel=OTHER\r\n";
    CliOutcome r = runCli({"write", ini, "--com", std::string(kPort)});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "写入数据\n"s + std::string(sim::kDefaultVersion) + "\n写入数据完成\n");
    const ParamImage s0 = terminal.memorySector(0);
    // Two GBK characters take four bytes, so five bytes cover the name and its NUL terminator.
    EXPECT_EQ(std::string(s0.begin() + 82, s0.begin() + 87), toGbk("车队").bytes() + '\0');
    // The label from the fixture survives even though the file gave OTHER.
    EXPECT_EQ(std::string(s0.begin() + 1845, s0.begin() + 1855), "LABEL-0001");

    // Silence on this write command makes the whole write fail with exit code 1.
    terminal.fault("W24C00001000:silence");
    CliOutcome failed = runCli({"write", ini, "--com", std::string(kPort)});
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.err, "写入数据失败\n");
}

// Each call is malformed: an option missing its value, an extra argument, or `--com` given twice.
TEST_F(TerminalCommands, UsageErrorsSendNothing) {
    const std::vector<std::vector<std::string>> calls = {
        {"read"}, {"read", "-o"}, {"read", "-o", "a.ini", "extra"}, {"read", "-o", "a.ini", "--com"},
        {"read", "-o", "a.ini", "--com", "COM1", "--com", "COM2"}, {"write"}, {"write", "a.ini", "b.ini"},
    };
    for (const auto& call : calls) {
        CliOutcome r = runCli(call);
        EXPECT_EQ(r.code, 2) << call.size();
        // Every usage error prints a usage line starting with "usage: tq350 " and exits with code
        // 2.
        EXPECT_TRUE(r.err.starts_with("usage: tq350 ")) << r.err;
    }
    // Nothing reached the terminal for any of these calls.
    EXPECT_TRUE(terminal.wire().empty());
}

}  // namespace
}  // namespace tq
