// Every operation that talks to the terminal against every fault the simulated terminal can
// make, over a real pseudo-terminal. Each cell checks the exact outcome, that the notice and
// the port are closed, that no descriptor is left open, and how long the operation took.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cli_run.h"
#include "link/port_names.h"
#include "messaging/call_test.h"
#include "messaging/short_message.h"
#include "programming/read_terminal.h"
#include "programming/write_preview.h"
#include "programming/write_terminal.h"
#include "shell/recording_shell.h"
#include "sim/pty_host.h"
#include "testpage/bit_error_display.h"
#include "testpage/board_label.h"
#include "testpage/calibration.h"
#include "testpage/test_exit.h"
#include "testpage/test_mode.h"
#include "update/download.h"
#include "update/dsp_update.h"
#include "update_fixture.h"
#include "programming/terminal_memory.h"

namespace tq {
namespace {

using namespace std::string_literals;
using Clock = std::chrono::steady_clock;
using Millis = std::chrono::milliseconds;

enum class Fault { None, Silence, WrongAck, Garbage, Short, LateInside, LatePast, Disconnect, Unplugged };

constexpr Fault kFaults[] = {Fault::None,       Fault::Silence,  Fault::WrongAck,
                             Fault::Garbage,    Fault::Short,    Fault::LateInside,
                             Fault::LatePast,   Fault::Disconnect, Fault::Unplugged};

const char* faultName(Fault f) {
    switch (f) {
        case Fault::None: return "None";
        case Fault::Silence: return "Silence";
        case Fault::WrongAck: return "WrongAck";
        case Fault::Garbage: return "Garbage";
        case Fault::Short: return "ShortBlock";
        case Fault::LateInside: return "LateInsideTimeout";
        case Fault::LatePast: return "LatePastTimeout";
        case Fault::Disconnect: return "DisconnectMidReply";
        case Fault::Unplugged: return "Unplugged";
    }
    return "?";
}

// How an operation ended: true for success, and what it said (message boxes as "caption:
// text", or the lines an operation without boxes shows).
struct Outcome {
    bool ok = false;
    std::vector<std::string> said;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    os << (o.ok ? "success" : "failure");
    for (const auto& s : o.said) os << " [" << s << "]";
    return os;
}

Outcome success(std::vector<std::string> said = {}) { return {true, std::move(said)}; }
Outcome failure(std::vector<std::string> said) { return {false, std::move(said)}; }

// A simulated terminal on a pty behind COM5 that can be unplugged: the whole simulator goes
// away, as a USB adapter pulled out, and its device with it.
struct Bench {
    Bench() {
        sim::Terminal terminal;
        for (int s = 0; s < sim::kSectorCount; ++s) {
            const ParamImage bytes = randomSector(300 + static_cast<unsigned>(s));
            std::copy(bytes.begin(), bytes.end(), terminal.memory.sectors[static_cast<std::size_t>(s)].begin());
        }
        terminal.berEvery = Millis(50);
        host = std::make_unique<sim::PtyHost>(std::move(terminal));
        setPortOverride(kPort, host->path());
        char pattern[] = "/tmp/tq350-matrix-XXXXXX";
        EXPECT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    ~Bench() {
        setPortOverride(kPort, "");
        std::filesystem::remove_all(dir);
    }

    TerminalContext context() {
        return TerminalContext{model, state, shell, link, std::string(kPort), [] { return kWriteTime; }, {}};
    }
    void fault(const std::string& description) {
        auto f = sim::parseFault(description);
        ASSERT_TRUE(f) << description;
        host->withTerminal([&](sim::Terminal& t) { t.addFault(*f); });
    }
    std::string file(const std::string& name, const std::string& bytes) {
        const std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The test page unlocked, active and in test mode, as a test-page exchange finds it.
    void enterTestMode() {
        state.testUnlocked = true;
        shell.page = Page::Test;
        shell.testTab = true;
        auto ctx = context();
        ASSERT_TRUE(TSTestEnter(ctx));
        shell.calls.clear();
    }

    SettingsModel model;
    AppState state;
    RecordingShell shell;
    SerialLink link;
    std::unique_ptr<sim::PtyHost> host;
    std::string dir;
};

// Pulls the plug once the terminal has received `wire` (or, with no text, `count` bytes).
class Unplugger {
public:
    Unplugger(Bench& bench, std::string wire, std::size_t count) {
        thread_ = std::thread([&bench, this, wire = std::move(wire), count] {
            while (!stop_) {
                const auto seen = bench.host->transcript();
                const std::string text(seen.begin(), seen.end());
                if (wire.empty() ? text.size() >= count : text.find(wire) != std::string::npos) {
                    bench.host.reset();
                    return;
                }
                std::this_thread::sleep_for(Millis(1));
            }
        });
    }
    ~Unplugger() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// An operation of the matrix. Faults that spoil an acknowledgement or a short reply (silence,
// wrong, garbage, late) go to `ack`; a short block and a disconnect go to `data`, cut after
// `cut` bytes; unplugging silences `unplugKey` and pulls the plug when its command is on the
// wire (`unplugWire`, or after `unplugBytes` bytes for a binary frame).
struct Row {
    const char* name;
    const char* ack;
    const char* data;
    int cut;
    const char* unplugKey;
    std::string unplugWire;
    std::size_t unplugBytes;
    int edgeMs;         // how long the ack may be late: the read's time-out
    bool testPage;      // runs in test mode, which keeps the port open afterwards
    Millis patience;    // the longest a cell may take (a late reply's delay comes on top)
    void (*prepare)(Bench&);  // before the fault is set
    Outcome (*run)(Bench&);   // the operation, timed
    Outcome ok;
    Outcome failed;
    std::map<Fault, Outcome> exceptions;
    void (*arm)(Bench&) = nullptr;  // after the fault is set, before the operation
};

// How much later than its time-out a reply still counts as inside it, or comes past it.
constexpr int kInsideMargin = 150;
constexpr int kPastMargin = 250;

// One byte read gives up after 200 ms + 200 ms (the link's time-outs).
constexpr int kByteEdge = 400;
constexpr int kTwoByteEdge = 600;

Outcome boxes(bool ok, const RecordingShell& shell) { return {ok, shell.messages()}; }

// The command line: its exit code, and what it printed on stderr as lines.
Outcome cliOutcome(const CliOutcome& r) {
    Outcome o{r.code == 0, {}};
    std::size_t at = 0;
    while (at < r.err.size()) {
        const std::size_t end = r.err.find('\n', at);
        o.said.push_back(r.err.substr(at, end - at));
        at = end == std::string::npos ? r.err.size() : end + 1;
    }
    return o;
}

constexpr std::size_t kDspFileBytes = 3 * 64 + 36;
constexpr std::size_t kFontFileBytes = 1000;

std::vector<Row> rows() {
    const std::string error = "错误信息: ";
    const std::string dspError = "错误信息 : ";
    return {
        {"ReadHandshake", "GetVersion", "GetVersion", 8, "GetVersion", "GetVersion\r", 0, kByteEdge, false,
         Millis(2000), nullptr,
         [](Bench& b) {
             auto ctx = b.context();
             return boxes(readTerminal(ctx), b.shell);
         },
         success(), failure({error + "终端未能接通"}),
         {{Fault::WrongAck, failure({error + "终端类型错误"})}}},

        {"Read", "FL_E3", "R24C00001000", 2048, "FL_E3", "FL_E3\r", 0, kByteEdge, false, Millis(2500), nullptr,
         [](Bench& b) {
             auto ctx = b.context();
             return boxes(readTerminal(ctx), b.shell);
         },
         success(), failure({error + "读取数据失败"}), {}},

        // What a write would change: the terminal read whole, nothing written.
        {"WriteDryRun", "FL_E5", "R24C00001000", 2048, "FL_E5", "FL_E5\r", 0, kByteEdge, false, Millis(2500), nullptr,
         [](Bench& b) {
             auto ctx = b.context();
             std::vector<SettingDifference> changes;
             return boxes(previewWrite(ctx, changes), b.shell);
         },
         success(), failure({error + "读取数据失败"}), {}},

        {"Write", "W24C00001000", "W24C_DATA", 0, "W24C00001000", "W24C00001000\r", 0, kByteEdge, false,
         Millis(2500), nullptr,
         [](Bench& b) {
             auto ctx = b.context();
             return boxes(writeTerminal(ctx), b.shell);
         },
         success(), failure({error + "写入数据失败"}), {}},

        {"Backup", "FL_E6", "R24C00001000", 2048, "FL_E6", "FL_E6\r", 0, kByteEdge, false, Millis(2500), nullptr,
         [](Bench& b) {
             const std::string image = b.dir + "/backup.img";
             Outcome o = cliOutcome(runCli({"backup", "-o", image, "--com", std::string(kPort)}));
             // A failed backup leaves no file; a good one holds the eight sectors.
             const bool kept = std::filesystem::exists(image);
             EXPECT_EQ(kept, o.ok);
             if (kept) {
                 EXPECT_EQ(std::filesystem::file_size(image), 8u * kSectorSize);
             }
             return o;
         },
         success(), failure({"读取数据失败"}), {}},

        {"Restore", "FL_E2", "W24C_DATA", 0, "FL_E2", "FL_E2\r", 0, kByteEdge, false, Millis(2500), nullptr,
         [](Bench& b) {
             TerminalMemory memory;
             for (std::size_t s = 0; s < memory.size(); ++s) memory[s] = randomSector(400 + static_cast<unsigned>(s));
             const std::string image = b.file("restore.img", std::string(imageBytes(memory)));
             return cliOutcome(runCli({"restore", image, "--yes", "--com", std::string(kPort)}));
         },
         success(), failure({"写入数据失败"}), {}},

        {"EnterTestMode", "TEST", "TEST", 0, "TEST", "TEST\r", 0, kByteEdge, true, Millis(1500),
         [](Bench& b) {
             b.state.testUnlocked = true;
             b.shell.page = Page::Test;
             b.shell.testTab = true;
         },
         [](Bench& b) {
             auto ctx = b.context();
             return boxes(TSTestEnter(ctx), b.shell);
         },
         success(), failure({error + "无应答错误"}), {}},

        {"SampleGain", "GAIN2", "GAIN2", 1, "GAIN2", "GAIN2\r", 0, kTwoByteEdge, true, Millis(1500),
         [](Bench& b) { b.enterTestMode(); },
         [](Bench& b) {
             auto ctx = b.context();
             return boxes(sampleGain(ctx, 2), b.shell);
         },
         success(), failure({error + "未取到数据"}),
         // Two bytes are a measurement whatever they are: nothing on the wire can tell.
         {{Fault::WrongAck, success()}, {Fault::Garbage, success()}}},

        {"CalibrateBattery", "BA4", "BA4", 1, "BA4", "BA4\r", 0, kTwoByteEdge, true, Millis(1500),
         [](Bench& b) { b.enterTestMode(); },
         [](Bench& b) {
             auto ctx = b.context();
             return boxes(calibrateBattery(ctx, 4), b.shell);
         },
         success(), failure({error + "未取到数据"}),
         {{Fault::WrongAck, success()}, {Fault::Garbage, success()}}},

        {"BoardLabel", "LA", "LA", 0, "LA", "LA31344333313030303031\r", 0, kByteEdge, true, Millis(1500),
         [](Bench& b) { b.enterTestMode(); },
         [](Bench& b) {
             auto ctx = b.context();
             return boxes(writeBoardLabel(ctx), b.shell);
         },
         success({"提示信息: 写入成功"}), failure({error + "写入失败"}), {}},

        // A tick shows what has come and never waits; the reports run every 50 ms and the tick
        // comes 400 ms after "BER1\r". Nothing it finds is an error: it shows nothing then.
        {"BitErrorTick", "BER_REPORT", "BER_REPORT", 3, "BER_REPORT", "BER1\r", 0, 100 + kInsideMargin, true,
         Millis(300), [](Bench& b) { b.enterTestMode(); },
         [](Bench& b) {
             auto ctx = b.context();
             const auto shown = showBitErrorReports(ctx);
             return Outcome{!shown.empty(), b.shell.messages()};
         },
         success(), failure({}),
         // Five characters after a 'B' are a report, and nothing on the wire tells a report's
         // own 'B' from the digit B: a report cut short glues onto the next one's start, and in
         // a report whose 'B' came wrong the scan finds the digit inside it. Either shows a
         // rate past 100 %, where a tick reading five bytes at a time would drop it.
         {{Fault::Short, success()}, {Fault::WrongAck, success()}},
         [](Bench& b) {
             b.model.setChecked("CB_BER", true);  // the change rule is not observed here
             auto ctx = b.context();
             EXPECT_TRUE(switchBitErrorDisplay(ctx));
             std::this_thread::sleep_for(Millis(400));
         }},

        {"DspUpdate", "DSP_CELL1", "DSP_CELL3", 1, "DSP_CELL1", "", 11 + 3 * 68, kByteEdge, false, Millis(3500),
         nullptr,
         [](Bench& b) {
             auto ctx = b.context();
             const std::string path = b.file("DSP.bin", patternBytes(kDspFileBytes));
             return boxes(UpdateDspProg(ctx, path), b.shell);
         },
         success(), failure({dspError + "设备接收DSP信元错误 i=1 NOBw=0"}),
         {
             // Past its 400 ms the 'O' is caught by the two-byte read that looks for an 'E'.
             {Fault::LatePast, failure({dspError + "设备接收DSP信元错误 i=1 NOBw=1"})},
             {Fault::Short, failure({dspError + "设备接收DSP信元错误 last2 NOBw=1 0x0  0x0 0x45"})},
             {Fault::Disconnect, failure({dspError + "设备接收DSP信元错误 last2 NOBw=1 0x0  0x0 0x45"})},
         }},

        {"PictureDownload", "D_FRAME5", "D_FRAME900", 0, "D_FRAME5", "", 7 + 1 + 6 * 130, kByteEdge, false,
         Millis(2500), nullptr,
         [](Bench& b) {
             auto ctx = b.context();
             b.shell.files.push_back(b.file("boot.bmp", bitmapFile()));
             return boxes(downloadClicked(ctx, "B_FACEBMP"), b.shell);
         },
         success(), failure({error + "无应答错误"}), {}},

        {"FontDownload", "D_HZK0", "D_FRAME3", 0, "D_HZK0", "D_HZK0\r", 0, kByteEdge, false, Millis(2000),
         nullptr,
         [](Bench& b) {
             auto ctx = b.context();
             b.shell.files.push_back(b.file("HZK16.bin", patternBytes(kFontFileBytes)));
             return boxes(downloadClicked(ctx, "B_DHZK"), b.shell);
         },
         success(), failure({error + "无应答错误"}), {}},

        {"ShortMessage", "S_Mess_TEXT", "S_Mess_NUMBER", 0, "S_Mess_NUMBER", "#6*0000090\0"s, 0, kByteEdge, false,
         Millis(1500), nullptr,
         [](Bench& b) {
             auto ctx = b.context();
             return boxes(sendOutgoing(ctx, Outgoing::ShortMessage), b.shell);
         },
         success({"提示信息: 短信已发送"}), failure({error + "终端无回应"}),
         // Any byte but 'o' is the terminal refusing the number.
         {{Fault::WrongAck, failure({error + "被叫号错误"})}, {Fault::Garbage, failure({error + "被叫号错误"})}}},

        {"Call", "S_Mess", "S_Mess_NUMBER", 0, "S_Mess_NUMBER", "#6*0000090A\0"s, 0, kByteEdge, false, Millis(1500),
         nullptr,
         [](Bench& b) {
             auto ctx = b.context();
             return boxes(sendOutgoing(ctx, Outgoing::Call), b.shell);
         },
         success({"提示信息: 呼叫完成"}), failure({error + "终端未能接通"}),
         {{Fault::Short, failure({error + "终端无回应"})},
          {Fault::Disconnect, failure({error + "终端无回应"})},
          {Fault::Unplugged, failure({error + "终端无回应"})}}},

        // The call test's cycle says how it went in status panel 0 only.
        {"CallTestCycle", "S_Mess", "S_Mess_NUMBER", 0, "S_Mess_NUMBER", "#6*0000090A\0"s, 0, kByteEdge, true,
         Millis(1500), [](Bench& b) { b.enterTestMode(); },
         [](Bench& b) {
             auto ctx = b.context();
             callTestTick(ctx);
             return Outcome{b.shell.status[0] == "呼叫", {"panel 0: " + b.shell.status[0]}};
         },
         success({"panel 0: 呼叫"}), failure({"panel 0: 终端未能接通"}),
         {{Fault::Short, failure({"panel 0: 终端无回应"})},
          {Fault::Disconnect, failure({"panel 0: 终端无回应"})},
          {Fault::Unplugged, failure({"panel 0: 终端无回应"})}}},
    };
}

const std::vector<Row>& table() {
    static const std::vector<Row> t = rows();
    return t;
}

Outcome expected(const Row& row, Fault fault) {
    if (auto it = row.exceptions.find(fault); it != row.exceptions.end()) return it->second;
    return fault == Fault::None || fault == Fault::LateInside ? row.ok : row.failed;
}

// What the simulator is told for a cell.
std::string simFault(const Row& row, Fault fault) {
    const std::string ack = row.ack, data = row.data;
    switch (fault) {
        case Fault::None: return {};
        case Fault::Silence: return ack + ":silence";
        case Fault::WrongAck: return ack + ":wrong-ack";
        case Fault::Garbage: return ack + ":garbage";
        case Fault::Short: return data + ":short=" + std::to_string(row.cut);
        case Fault::LateInside: return ack + ":delay=" + std::to_string(row.edgeMs - kInsideMargin);
        case Fault::LatePast: return ack + ":delay=" + std::to_string(row.edgeMs + kPastMargin);
        case Fault::Disconnect: return data + ":disconnect=" + std::to_string(row.cut);
        case Fault::Unplugged: return std::string(row.unplugKey) + ":silence";
    }
    return {};
}

// The row's patience, and a late reply's delay on top.
Millis bound(const Row& row, Fault fault) {
    if (fault == Fault::LateInside) return row.patience + Millis(row.edgeMs - kInsideMargin);
    if (fault == Fault::LatePast) return row.patience + Millis(row.edgeMs + kPastMargin);
    return row.patience;
}

using Cell = std::tuple<std::size_t, Fault>;

class FaultMatrix : public testing::TestWithParam<Cell> {};

TEST_P(FaultMatrix, EndsWithItsOutcomeAndClosesEverything) {
    const auto [index, fault] = GetParam();
    const Row& row = table()[index];
    SCOPED_TRACE(std::string(row.name) + " x " + faultName(fault) + " (" + simFault(row, fault) + ")");

    const auto descriptors = openDescriptors();
    Bench bench;
    if (row.prepare) row.prepare(bench);
    if (HasFatalFailure()) return;
    if (const std::string f = simFault(row, fault); !f.empty()) bench.fault(f);

    Outcome outcome;
    Millis elapsed{};
    {
        std::unique_ptr<Unplugger> unplug;
        if (fault == Fault::Unplugged) unplug = std::make_unique<Unplugger>(bench, row.unplugWire, row.unplugBytes);
        if (row.arm) row.arm(bench);
        const auto start = Clock::now();
        outcome = row.run(bench);
        elapsed = std::chrono::duration_cast<Millis>(Clock::now() - start);
    }

    EXPECT_EQ(outcome, expected(row, fault));
    EXPECT_FALSE(bench.shell.progressVisible) << "the notice is still shown";
    EXPECT_LT(elapsed, bound(row, fault));
    RecordProperty("elapsed_ms", static_cast<int>(elapsed.count()));
    if (row.testPage) {
        // The test page keeps the port while it is shown; leaving it gives the port back.
        auto ctx = bench.context();
        TSTestExit(ctx);
    }
    EXPECT_FALSE(bench.link.isOpen()) << "the port is still open";
    bench.host.reset();
    expectNoneLeft(descriptors);
}

std::vector<Cell> cells() {
    std::vector<Cell> out;
    for (std::size_t r = 0; r < table().size(); ++r)
        for (Fault f : kFaults) out.emplace_back(r, f);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, FaultMatrix, testing::ValuesIn(cells()),
                         [](const testing::TestParamInfo<Cell>& info) {
                             return std::string(table()[std::get<0>(info.param)].name) + "_" +
                                    faultName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace tq
