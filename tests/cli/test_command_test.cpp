// tq350 test: the production-test page from a script, against the simulator.
#include <gtest/gtest.h>

#include "cli_run.h"
#include "sim_port.h"

namespace tq {
namespace {

using namespace std::string_literals;

// The bytes that end every run's exchange; wireAfter waits for them as the sign that the run has
// finished.
const std::string kLeave = "QQ\x91Q\x91"s;

// Puts the `test` command and the simulator's `--com` in front of the given steps.
CliOutcome test(std::vector<std::string> steps) {
    steps.insert(steps.begin(), {"test", "--com", std::string(kPort)});
    return runCli(std::move(steps));
}

// Polls the wire for up to about two seconds (2000 tries, 1 ms apart) until it ends with the given
// text, then returns the wire either way.
std::string wireAfter(SimPort& sim, const std::string& ending) {
    for (int i = 0; i < 2000 && !sim.wire().ends_with(ending); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return sim.wire();
}

// Runs many steps in one session and checks the exact commands sent and the messages printed.
TEST(TestCommand, RunsTheStepsInTestModeAndLeavesIt) {
    SimPort sim;
    sim.host.withTerminal([](sim::Terminal& t) {
        // A gain of 0x012C (300) for slot 2, which the `gain 2` step prints as E_rec2=300.
        t.gains[2] = 0x012C;
        t.berEvery = std::chrono::milliseconds(100);
    });
    CliOutcome r = test({"freq", "4000125", "4100125", "txmd", "set", "CE_lm2", "200", "set", "CE_hp3", "1000",
                         "set", "CE_WAVE", "1500", "digital", "emphasis", "on", "gain", "2", "battery", "1",
                         "label", "14C3100001", "ber", "1", "mute"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Right after TEST, a FRE with 4000125 twice (hex 3D097D) is always sent. Then the step's
    // 4000125 and 4100125 (hex 3E901D) follow. The wave frequency 1500 becomes 05DC. The label is
    // sent as the hex of its ASCII bytes.
    EXPECT_EQ(wireAfter(sim, kLeave),
              "TEST\rFRE3D097D3D097D\rFRE3D097D3E901D\rTXMD\rLM200C8\rPWR1303E8\rWV05DC\rMODED\rEM1\r"
              "GAIN2\rBA1\rLA31344333313030303031\rBER1\rBER0\rMUTE\r" + kLeave);
    EXPECT_TRUE(r.out.starts_with("切换频率\n信令发射\n设置接收通带\n设置发射功率\n设置正弦波频率\n数字模式\n"
                                  "设置加重\n加重设置\nE_rec2=300\nEBatt1=490\n写入成功\n读取误码率\nE_BER=12.3% 0\n"))
        << r.out;
    EXPECT_TRUE(r.out.ends_with("停止误码率读取\n关闭测试\n")) << r.out;
}

// Each case makes one command fail; the run stops there with exit code 1 but still sends the
// leaving sequence.
TEST(TestCommand, AFailingStepEndsTheRunAfterLeavingTestMode) {
    struct Case {
        const char* fault;
        std::vector<std::string> steps;
        std::string err;
        std::string wire;
    };
    const Case cases[] = {
        {"TEST:silence", {"txmd"}, "无应答错误\n", "TEST\r" + kLeave},
        {"GAIN:short=1", {"gain", "0", "txmd"}, "未取到数据\n", "TEST\rFRE3D097D3D097D\rGAIN0\r" + kLeave},
        {"LA:wrong-ack", {"label", "X1"}, "写入失败\n",
         "TEST\rFRE3D097D3D097D\rLA5831" + std::string(16, '0') + "\r" + kLeave},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        SimPort sim;
        sim.fault(c.fault);
        CliOutcome r = test(c.steps);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(wireAfter(sim, kLeave), c.wire);
    }
}

// Each step list breaks a rule that is checked before connecting: a missing or extra argument, a
// value out of its field's range, an unknown field, a label too long or not ASCII, a count of zero
// or a negative wait.
TEST(TestCommand, ABadStepIsAUsageErrorBeforeAnythingIsSent) {
    const std::vector<std::string> bad[] = {
        {},
        {"txmd", "bogus"},
        {"freq", "4000125"},
        {"freq", "4000126", "4000125"},
        {"set", "CE_hp0", "256"},
        {"set", "CE_hp1", "65536"},
        {"set", "TA", "60"},
        {"set", "CE_lm9", "1"},
        {"gain", "5"},
        {"battery", "2"},
        {"emphasis", "yes"},
        {"label", "ABCDEFGHIJK"},
        {"label", "标签"},
        {"ber", "0"},
        {"wait", "-1"},
        {"txmd", "--com"},
    };
    // A single simulator serves every rejected run, so an empty wire at the end covers all of
    // them.
    SimPort sim;
    for (const auto& steps : bad) {
        CliOutcome r = test(steps);
        EXPECT_EQ(r.code, 2) << (steps.empty() ? "" : steps[0]);
        EXPECT_NE(r.err.find("usage: tq350 test"), std::string::npos);
    }
    // Gives any stray traffic time to arrive before checking the wire is empty.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(sim.wire(), "");
    // 65535 is accepted for CE_hp1 while 256 is refused for CE_hp0, so ranges differ per field; a
    // wait of 0 is allowed.
    EXPECT_EQ(test({"set", "CE_hp1", "65535", "wait", "0"}).code, 0);
}

}  // namespace
}  // namespace tq
