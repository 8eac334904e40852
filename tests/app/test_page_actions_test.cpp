// The production-test page in the window, offscreen, against the simulator behind COM5:
// entering and leaving test mode by the picture, the tabs, a read, a write and closing, and
// the page's controls driving their commands.
#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "app/app_session.h"
#include "app/qt_text.h"
#include "dialog_answerer.h"
#include "qt_app.h"
#include "sim_port.h"

namespace tq::app {
namespace {

using namespace std::string_literals;
using testing::child;
using testing::DialogAnswerer;

// This is what the simulator receives on entering test mode; the tests match transcripts against
// it and against kLeave.
const std::string kEnter = "TEST\rFRE3D097D3D097D\r";
const std::string kLeave = "QQ\x91Q\x91"s;
// Index 4 of the CBComm list is the port the simulator sits behind.
constexpr int kCom5 = 4;  // CBComm item

// Members are built in order, so the simulator exists before the session and the answerer comes
// after it. The constructor picks the simulator's port and shows the window without waiting for it
// to become active.
class TestPageWindow : public testing::QtFixture {
protected:
    TestPageWindow() {
        session.model().setValue("CBComm", kCom5);
        session.window().show();
    }
    QWidget& win() { return session.window(); }
    QTabWidget* tabs() { return child<QTabWidget>(win(), "PageControl1"); }
    void clickTab(Page page) {
        QTabBar* bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(static_cast<int>(page)).center());
    }
    void doubleClickPicture() { QTest::mouseDClick(child<QWidget>(win(), "Image1"), Qt::LeftButton); }
    void click(const std::string& name) { child<QAbstractButton>(win(), name)->click(); }

    // Everything the terminal received once it ends with `ending`, then a fresh transcript.
    std::string wire(const std::string& ending) {
        // Waits up to two seconds. On a timeout, the failure prints the transcript, but the bytes
        // so far are still returned and cleared, so each call sees only what was sent after the
        // previous one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sim.wire().ends_with(ending); }, 2000)) << sim.wire();
        std::string w = sim.wire();
        sim.host.clearTranscript();
        return w;
    }
    void unlockAndEnter() {
        doubleClickPicture();
        ASSERT_EQ(wire(kEnter), kEnter);
        // Boxes from the entry are dropped so that each test counts only its own.
        dialogs.boxes.clear();
    }

    SimPort sim;
    AppSession session;
    DialogAnswerer dialogs;
};

TEST_F(TestPageWindow, ThePictureUnlocksOnceThenReentersFromAnyPage) {
    EXPECT_FALSE(session.shell().testTabVisible());
    // The first double-click asks for the password once, shows and selects the test tab, enables
    // B_DHZK and B_About, sends the entry sequence and leaves the link open.
    doubleClickPicture();
    EXPECT_EQ(dialogs.passwordsAsked, 1);
    EXPECT_TRUE(session.shell().testTabVisible());
    EXPECT_EQ(tabs()->currentWidget()->objectName(), "TSTest");
    EXPECT_TRUE(child<QWidget>(win(), "B_DHZK")->isEnabled());
    EXPECT_TRUE(child<QWidget>(win(), "B_About")->isEnabled());
    EXPECT_EQ(wire(kEnter), kEnter);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(session.link().isOpen());

    // Another page leaves test mode; the picture enters again without a password, but the
    // frequencies are refused there.
    clickTab(Page::Value);
    // Leaving sends kLeave and closes the link.
    EXPECT_EQ(wire(kLeave), kLeave);
    EXPECT_FALSE(session.link().isOpen());
    doubleClickPicture();
    // Once unlocked, the picture opens the link and sends only the first line of the entry. The
    // frequency step is refused with a box, and the Value page stays current.
    EXPECT_EQ(wire("TEST\r"), "TEST\r");
    EXPECT_EQ(dialogs.passwordsAsked, 1);
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{"错误信息: 未进入调试状态!"});
    EXPECT_TRUE(session.link().isOpen());
    EXPECT_EQ(session.shell().activePage(), Page::Value);
}

TEST_F(TestPageWindow, AWrongPasswordKeepsThePageLockedAndSendsNothingButAPageChangeStillLeaves) {
    dialogs.password = "RBYPQLNLJy";
    // With a wrong password, an error box appears, the tab stays hidden and B_About stays
    // disabled.
    doubleClickPicture();
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{"错误信息: 密码错误!"});
    EXPECT_FALSE(session.shell().testTabVisible());
    EXPECT_FALSE(child<QWidget>(win(), "B_About")->isEnabled());
    // The wait gives any stray bytes time to arrive before the empty transcript is checked.
    QTest::qWait(30);
    EXPECT_EQ(sim.wire(), "");
    clickTab(Page::Menu);  // locked or not, another page leaves test mode
    EXPECT_EQ(wire(kLeave), kLeave);
}

TEST_F(TestPageWindow, EveryPageChangeEntersOrLeavesAndNoTerminalMeansNoBox) {
    unlockAndEnter();
    clickTab(Page::Menu);
    EXPECT_EQ(wire(kLeave), kLeave);
    // Groups after Menu sends the leave sequence again, although test mode was already off.
    clickTab(Page::Groups);  // test mode was not on: the leave sequence all the same
    EXPECT_EQ(wire(kLeave), kLeave);
    clickTab(Page::Test);
    EXPECT_EQ(wire(kEnter), kEnter);

    // With the port pointing at a device that does not exist, page changes fail to open it without
    // showing a box.
    setPortOverride(kPort, "/nonexistent/ttyZ");
    clickTab(Page::Value);
    clickTab(Page::Menu);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(TestPageWindow, AReadOnTheTestPageSaysSoAndReentersAWriteReentersByTimer4) {
    unlockAndEnter();
    click("BReadv");
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{"提示信息: 读取数据完成"});
    // The read's last command is followed by the entry sequence: the read re-enters test mode at
    // once and keeps the link open.
    EXPECT_TRUE(wire(kEnter).ends_with("R24C00001000\r" + kEnter));
    EXPECT_TRUE(session.link().isOpen());

    click("BWritev");
    EXPECT_TRUE(wire("FLUSH\r").ends_with("FLUSH\r"));
    // After a write, the link is closed and re-entry waits for Timer4. A 10 ms interval makes it
    // fire quickly, and it stops itself after sending the entry.
    QTimer* timer4 = session.window().timer(4);
    EXPECT_TRUE(timer4->isActive());
    EXPECT_FALSE(session.link().isOpen());
    timer4->setInterval(10);
    timer4->start();
    EXPECT_EQ(wire(kEnter), kEnter);
    EXPECT_FALSE(timer4->isActive());
}

TEST_F(TestPageWindow, TheExitButtonLeavesAndClosingLeavesAgain) {
    unlockAndEnter();
    click("BExit");
    // BExit sends the leave sequence, and closing the window then sends it again.
    EXPECT_EQ(wire(kLeave + kLeave), kLeave + kLeave);
    EXPECT_FALSE(session.link().isOpen());
    EXPECT_FALSE(win().isVisible());
}

TEST_F(TestPageWindow, AnUndoneCalibrationValueSendsItsCommandAsTypingItWould) {
    unlockAndEnter();
    // The value before is kept so the undo's command can be built: LM2 followed by four hex
    // digits, with 200 giving 00C8.
    const int before = session.model().value("CE_lm2");
    child<QSpinBox>(win(), "CE_lm2")->setValue(200);
    EXPECT_EQ(wire("LM200C8\r"), "LM200C8\r");
    // Undo and redo send the same command a typed value would, first with the old value and then
    // with the new one.
    session.window().undoAction()->trigger();
    char expected[16];
    std::snprintf(expected, sizeof expected, "LM2%04X\r", static_cast<unsigned>(before));
    EXPECT_EQ(wire(expected), expected);
    EXPECT_EQ(child<QSpinBox>(win(), "CE_lm2")->value(), before);
    session.window().redoAction()->trigger();
    EXPECT_EQ(wire("LM200C8\r"), "LM200C8\r");
}

TEST_F(TestPageWindow, ThePagesControlsDriveTheirCommands) {
    unlockAndEnter();
    child<QSpinBox>(win(), "CE_lm2")->setValue(200);
    EXPECT_EQ(wire("LM200C8\r"), "LM200C8\r");
    // Status field 2 names the command just sent.
    EXPECT_EQ(session.window().status(2), qs("设置接收通带"));
    click("B_TXMD");
    EXPECT_EQ(wire("TXMD\r"), "TXMD\r");
    click("RB_DIGIT");
    EXPECT_EQ(wire("MODED\r"), "MODED\r");

    // The step buttons move both test frequencies and switch to them.
    for (QToolButton* arrow : child<QWidget>(win(), "CSpinButton1")->findChildren<QToolButton*>())
        if (arrow->arrowType() == Qt::UpArrow) arrow->click();
    // One up step leaves the first receive field at 4100125 and sends the matching FRE command.
    EXPECT_EQ(child<QLineEdit>(win(), "Erxfreq0")->text(), "4100125");
    EXPECT_EQ(wire("FRE3E901D3E901D\r"), "FRE3E901D3E901D\r");

    // The sine wave's step sets the increment of its spin buttons.
    child<QSpinBox>(win(), "CE_SineWaveStep")->setValue(250);
    // The expected 1250 after one step of 250 means CE_WAVE starts at 1000; the new value is sent
    // at once.
    auto* wave = child<QSpinBox>(win(), "CE_WAVE");
    wave->stepUp();
    EXPECT_EQ(wave->value(), 1250);
    EXPECT_EQ(wire("WV04E2\r"), "WV04E2\r");

    // Timer3 shows the bit-error reports while CB_BER is ticked.
    sim.host.withTerminal([](sim::Terminal& t) { t.berEvery = std::chrono::milliseconds(20); });
    // The simulator reports every 20 ms and Timer3 runs every 30 ms, so a report shows within the
    // two-second wait. Unticking CB_BER stops the timer, and no box appears.
    session.window().timer(3)->setInterval(30);
    click("CB_BER");
    EXPECT_TRUE(session.window().timer(3)->isActive());
    auto* display = child<QLineEdit>(win(), "E_BER");
    EXPECT_TRUE(QTest::qWaitFor([&] { return display->text().contains("% "); }, 2000));
    click("CB_BER");
    EXPECT_FALSE(session.window().timer(3)->isActive());
    EXPECT_TRUE(dialogs.boxes.empty());
}

}  // namespace
}  // namespace tq::app
