#pragma once
// A terminal on a pty behind COM5 and a test page in front of it: unlocked, active, and (after
// enter()) in test mode with the port open, the wire cleared.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "terminal_fixture.h"
#include "testpage/test_mode.h"
#include "testpage/test_page_rules.h"

namespace tq {

inline constexpr std::string_view kEntryBytes = "TEST\rFRE3D097D3D097D\r";

struct TestPageFixture : TerminalFixture {
    TestPageFixture() {
        state.testUnlocked = true;
        shell.page = Page::Test;
        shell.testTab = true;
    }

    // The change rules, as the window runs them on every change of a setting.
    void observe() { observeTestPage(model, [this] { return context(); }); }

    void enter() {
        auto ctx = context();
        ASSERT_TRUE(TSTestEnter(ctx));
        ASSERT_TRUE(host.waitForTranscript(kEntryBytes.size(), std::chrono::seconds(2)));
        ASSERT_EQ(wire(), kEntryBytes);
        host.clearTranscript();
        shell.calls.clear();
    }

    // What reached the terminal since the last clear: with the port open, a marker written
    // after the action comes last, so nothing the action sent can still be on its way.
    std::string sent() {
        if (!link.isOpen()) return wire();
        constexpr std::string_view kMarker = "#\r";
        link.WriteBytes(kMarker);
        std::string w = wire();
        for (int i = 0; i < 2000 && !w.ends_with(kMarker); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            w = wire();
        }
        EXPECT_TRUE(w.ends_with(kMarker)) << w;
        if (w.ends_with(kMarker)) w.resize(w.size() - kMarker.size());
        host.clearTranscript();
        return w;
    }
};

}  // namespace tq
