// A terminal that answers every operation with whatever bytes the fuzz input holds, through a
// port in memory. The first byte picks the operation; the port takes its script from the rest.
// Every operation ends in success or with one of its own messages, and gives back the notice
// and the port (the test page's exchanges when the page is left), whatever came.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "lang/text_template.h"
#include "messaging/call_test.h"
#include "messaging/short_message.h"
#include "programming/read_terminal.h"
#include "programming/restore_sectors.h"
#include "programming/verify_sectors.h"
#include "programming/write_preview.h"
#include "programming/write_terminal.h"
#include "support/job_bench.h"
#include "support/scratch_files.h"
#include "testpage/bit_error_display.h"
#include "testpage/board_label.h"
#include "testpage/calibration.h"
#include "testpage/test_exit.h"
#include "testpage/test_mode.h"
#include "update/download.h"
#include "update/dsp_update.h"

using namespace tq;

namespace {

using Texts = std::vector<std::string_view>;

const Texts kHandshake = {"错误信息: 终端未能接通", "错误信息: 终端类型错误"};
const Texts kEnter = {"错误信息: 无应答错误"};

struct Operation {
    const char* name;
    bool testPage;  // runs in test mode, entered first
    bool (*run)(TerminalContext& ctx, fuzz::FuzzInput& input);
    Texts said;  // every message box it may show, "caption: text"; %d, %zu, %x, %02X stand for numbers
};

// Fills each sector image of the memory with a single byte drawn from the input, one draw per
// sector in order.
TerminalMemory memoryFrom(fuzz::FuzzInput& input) {
    TerminalMemory m{};
    for (ParamImage& s : m) std::fill(s.begin(), s.end(), input.byte());
    return m;
}

std::string file(std::string_view name, std::string bytes) {
    return fuzz::ScratchFiles::instance().write(name, bytes);
}

// A bitmap the picture loader takes: the header, then black pixels.
std::string bitmap() {
    std::string b(54 + 230400, '\0');
    // The explicit length of 30 keeps the header's embedded '\0' bytes, which would end a view
    // made from the literal alone.
    const std::string_view header("BM\x36\x84\x03\x00\0\0\0\0\x36\0\0\0\x28\0\0\0\xF0\0\0\0\x40\x01\0\0\x01\0\x18\0", 30);
    b.replace(0, header.size(), header);
    return b;
}

// a is taken by value, so kHandshake and other shared lists stay unchanged while each operation
// gets its own longer list.
Texts plus(Texts a, const Texts& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The list is built once, on the first call, and every later fuzz run reuses it.
const std::vector<Operation>& operations() {
    // New operations go at the end: the seeds choose theirs by its place.
    static const std::vector<Operation> ops = {
        {"read", false, [](TerminalContext& ctx, fuzz::FuzzInput&) { return readTerminal(ctx); },
         plus(kHandshake, {"错误信息: 读取数据失败"})},
        {"write", false, [](TerminalContext& ctx, fuzz::FuzzInput&) { return writeTerminal(ctx); },
         plus(kHandshake, {"错误信息: 读取数据失败", "错误信息: 写入数据失败"})},
        {"restore", false,
         [](TerminalContext& ctx, fuzz::FuzzInput& input) {
             static const int all[] = {0, 1, 2, 3, 4, 5, 6, 7};
             return restoreSectors(ctx, memoryFrom(input), all);
         },
         plus(kHandshake, {"错误信息: 写入数据失败"})},
        {"verify", false,
         [](TerminalContext& ctx, fuzz::FuzzInput& input) {
             SentSectors sent;
             const TerminalMemory m = memoryFrom(input);
             // Only sectors 0 and 5 are recorded as sent, so verifySectors checks just those two.
             for (int s : {0, 5}) sent.add(s, m[static_cast<std::size_t>(s)]);
             return verifySectors(ctx, sent);
         },
         plus(kHandshake,
              {"错误信息: 读取数据失败", "错误信息: 校验失败: 扇区 %d 第 %zu 字节与写入的不同 (写入 0x%02X, 读回 0x%02X)"})},
        {"enter test mode", true, [](TerminalContext&, fuzz::FuzzInput&) { return true; }, {}},
        {"gain", true,
         [](TerminalContext& ctx, fuzz::FuzzInput& input) { return sampleGain(ctx, static_cast<int>(input.below(5))); },
         {"错误信息: 未取到数据"}},
        {"battery", true,
         [](TerminalContext& ctx, fuzz::FuzzInput& input) { return calibrateBattery(ctx, input.byte() & 1 ? 4 : 1); },
         {"错误信息: 未取到数据"}},
        {"label", true, [](TerminalContext& ctx, fuzz::FuzzInput&) { return writeBoardLabel(ctx); },
         {"提示信息: 写入成功", "错误信息: 写入失败"}},
        {"bit errors", true,
         [](TerminalContext& ctx, fuzz::FuzzInput& input) {
             // The model is reset to defaults at the start of each run, so the box has to be
             // ticked again every time.
             ctx.model.setChecked("CB_BER", true);
             switchBitErrorDisplay(ctx);
             // below(3) adds 1 to 3 report ticks, for example 2 when it returns 1.
             for (int tick = 1 + static_cast<int>(input.below(3)); tick > 0; --tick) showBitErrorReports(ctx);
             return true;
         },
         {}},
        {"call test", true,
         [](TerminalContext& ctx, fuzz::FuzzInput& input) {
             for (int tick = 1 + static_cast<int>(input.below(3)); tick > 0; --tick) callTestTick(ctx);
             return true;
         },
         {}},
        {"dsp", false,
         [](TerminalContext& ctx, fuzz::FuzzInput&) {
             // Being static, the scratch file is written once per process and its path is reused
             // by later runs.
             static const std::string path = file("DSP.bin", std::string(300, 'd'));
             return UpdateDspProg(ctx, path);
         },
         {"错误信息: DSP无应答错误", "错误信息 : 发送DSP文件头错误", "错误信息 : 设备接收DSP文件头错误 0x%x 0x%x",
          "错误信息: 没有收到来自设备的开始收信元信息  NOBw=%d 0x%x 0x%x 0x%x", "错误信息 : 读DSP文件错误 i=%d count = %d",
          "错误信息 : 设备接收DSP信元错误 i=%d 0x%x 0x%x", "错误信息 : 设备接收DSP信元错误 i=%d NOBw=%d",
          "错误信息 : 读DSP文件错误 最后一个包 count = %d", "错误信息 : 设备接收DSP信元错误 last1 0x%x 0x%x",
          "错误信息 : 设备接收DSP信元错误 last2 NOBw=%d 0x%x  0x%x 0x%x"}},
        {"picture", false,
         [](TerminalContext& ctx, fuzz::FuzzInput&) {
             static const std::string path = file("boot.bmp", bitmap());
             // The path is pushed again on every run, while the file itself was written only once.
             static_cast<RecordingShell&>(ctx.shell).files.push_back(path);
             return downloadClicked(ctx, "B_FACEBMP");
         },
         {"错误信息: 无应答错误"}},
        {"font", false,
         [](TerminalContext& ctx, fuzz::FuzzInput&) {
             static const std::string path = file("HZK16.bin", std::string(300, 'f'));
             static_cast<RecordingShell&>(ctx.shell).files.push_back(path);
             return downloadClicked(ctx, "B_DHZK");
         },
         {"错误信息: 无应答错误"}},
        {"short message", false,
         [](TerminalContext& ctx, fuzz::FuzzInput&) { return sendOutgoing(ctx, Outgoing::ShortMessage); },
         {"错误信息: 终端未能接通", "错误信息: 终端无回应", "错误信息: 被叫号错误", "提示信息: 短信已发送"}},
        {"call", false, [](TerminalContext& ctx, fuzz::FuzzInput&) { return sendOutgoing(ctx, Outgoing::Call); },
         {"错误信息: 终端未能接通", "错误信息: 终端无回应", "提示信息: 呼叫完成"}},
        {"dry run", false,
         [](TerminalContext& ctx, fuzz::FuzzInput&) {
             std::vector<SettingDifference> changes;
             // The differences collected in changes are not checked; only the result and the
             // messages are.
             return previewWrite(ctx, changes);
         },
         plus(kHandshake, {"错误信息: 读取数据失败"})},
    };
    return ops;
}

// True when any allowed format matches the message as a template. With an empty list it is false,
// so any message fails.
bool known(const std::string& message, const Texts& said) {
    return std::any_of(said.begin(), said.end(),
                       [&](std::string_view format) { return TextTemplate(format).match(message).has_value(); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    // The operation is picked from the input by its place in the list.
    const Operation& op = operations()[input.below(operations().size())];
    // Every port the bench opens is a new ScriptedPort that reads from this same input.
    fuzz::JobBench bench(fuzz::memoryOpener([&input] { return std::make_unique<fuzz::ScriptedPort>(input); }));
    // The model comes through a static call and is shared across runs, so resetting it keeps one
    // run's settings from reaching the next.
    fuzz::JobBench::model().resetToDefaults();
    auto ctx = bench.context();

    bool entered = true;
    if (op.testPage) {
        // These fields put the bench on the unlocked test tab before TSTestEnter runs.
        bench.state.testUnlocked = true;
        bench.shell.page = Page::Test;
        bench.shell.testTab = true;
        entered = TSTestEnter(ctx);
    }
    // When entry fails, run() is skipped and ok is false.
    const bool ok = entered && op.run(ctx, input);
    const std::vector<std::string> said = bench.shell.messages();
    // After a failed entry, only the no-reply message of kEnter may appear.
    const Texts& allowed = entered ? op.said : kEnter;
    for (const std::string& m : said) fuzz::require(known(m, allowed), std::string(op.name) + ": " + m);
    fuzz::require(said.size() <= 1, std::string(op.name) + ": one message at most");
    // An operation that has no messages to show may fail silently. A failed test-mode entry always
    // has kEnter, so it must show one.
    if (!ok && !allowed.empty()) fuzz::require(said.size() == 1, std::string(op.name) + ": a failure says why");
    // Test mode is left before the checks below, so the exit's exchanges are covered when the port
    // is checked.
    if (op.testPage) TSTestExit(ctx);
    // The port, the notice and the busy flags must all be back in place whether the run succeeded
    // or not.
    fuzz::require(!bench.link.isOpen(), std::string(op.name) + ": the port is closed");
    fuzz::require(!bench.shell.progressVisible, std::string(op.name) + ": the notice is closed");
    fuzz::require(!bench.state.terminalBusy && !bench.state.bulkUpdate, std::string(op.name) + ": no flag left raised");
    return 0;
}
