// The window tells the truth about its jobs: a file that is no parameter file changes nothing,
// the progress notice paints and moves while a read runs and the read can be cancelled, and the
// status bar ends with what happened.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/app_session.h"
#include "app/channel_plan_actions.h"
#include "app/qt_text.h"
#include "dialog_answerer.h"
#include "link/port_names.h"
#include "programming/demo_memory.h"
#include "qt_app.h"
#include "sim/pty_host.h"
#include "sim_port.h"

namespace tq::app {
namespace {

using testing::child;
using testing::DialogAnswerer;

constexpr int kCom5 = 4;  // CBComm item of the simulator

struct TempFolder {
    TempFolder() {
        char pattern[] = "/tmp/tq350-window-XXXXXX";
        if (::mkdtemp(pattern)) path = pattern;
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::string at(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

struct WindowJobs : testing::QtFixture {
    AppSession session;
    DialogAnswerer dialogs;
    TempFolder folder;
    MainWindow& w() { return session.window(); }
    void click(const char* name) { child<QAbstractButton>(w(), name)->click(); }
};

TEST_F(WindowJobs, AFileThatIsNoParameterFileChangesNothingThePortIncluded) {
    using namespace std::string_literals;
    const std::pair<const char*, std::string> files[] = {
        {"photo.ini", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01"s},
        {"empty.ini", ""},
        {"other.ini", "[Other]\r\nCBComm=1\r\nTA=30\r\n"},
    };
    const char* reasons[] = {"是一张图片", "文件为空", "没有[TQ350]段"};
    session.model().setValue("CBComm", 2);  // COM3
    session.model().setText("EChName1", gbk("保留"));
    w().setStatus(2, qs("读取数据完成"));
    session.model().markUnmodified();  // the refusal itself is tested, not the unsaved-edit question
    for (std::size_t i = 0; i < std::size(files); ++i) {
        SCOPED_TRACE(files[i].first);
        const std::string path = folder.at(files[i].first);
        writeFile(path, files[i].second);
        dialogs.file = path;
        dialogs.boxes.clear();
        click("Breadfile");
        EXPECT_EQ(dialogs.boxes, std::vector<std::string>{"错误信息: 文件" + path + "不是参数文件: " + reasons[i]});
        EXPECT_EQ(session.model().value("CBComm"), 2);
        EXPECT_EQ(child<QComboBox>(w(), "CBComm")->currentText(), "COM3");
        EXPECT_EQ(toUtf8(session.model().text("EChName1")), "保留");
        EXPECT_EQ(w().status(2), qs("读取数据完成"));
    }
}

TEST_F(WindowJobs, TheStatusBarEndsWithWhatHappened) {
    // A read that fails leaves its failure, not the text it began with.
    setPortOverride("COM10", "/dev/tq350-none");
    session.model().setValue("CBComm", 9);
    click("BReadv");
    setPortOverride("COM10", "");
    EXPECT_EQ(w().status(2), qs("读取数据失败"));

    // Save, load, export and import name their file; an import the channels it set.
    dialogs.file = folder.at("saved");
    click("Bwritefile");
    EXPECT_EQ(w().status(2), qs("文件已存盘: saved.ini"));
    dialogs.file = folder.at("saved.ini");
    click("Breadfile");
    EXPECT_EQ(w().status(2), qs("文件已读取: saved.ini"));

    std::unique_ptr<QMenu> menu(channelPlanMenu(session, &w()));
    dialogs.file = folder.at("plan.csv");
    menu->findChild<QAction*>("ChannelPlanExport")->trigger();
    EXPECT_EQ(w().status(2), qs("信道表已导出: plan.csv"));
    writeFile(folder.at("plan.csv"), "Channel,Name,TxMHz\r\n3,Three,400.0125\r\n7,Seven,\r\n");
    menu->findChild<QAction*>("ChannelPlanImport")->trigger();
    EXPECT_EQ(w().status(2), qs("已导入2个信道: plan.csv"));
    EXPECT_EQ(toUtf8(session.model().text("EChName7")), "Seven");

    // Panel 0 keeps its one text.
    EXPECT_EQ(w().status(0), qs("终端写频软件"));
}

// A terminal that answers at the pace of the real line, so a read takes about two seconds.
struct PacedRead : WindowJobs {
    PacedRead() {
        setPortOverride(kPort, host.path());
        host.withTerminal([](sim::Terminal& t) {
            const TerminalMemory memory = demoMemory();
            for (int s = 0; s < kTerminalSectors; ++s)
                std::copy(memory[s].begin(), memory[s].end(), t.memory.sectors[s].begin());
        });
        session.model().setValue("CBComm", kCom5);
    }
    ~PacedRead() override { setPortOverride(kPort, ""); }

    // Calls f every few milliseconds while the window dispatches its events during a job.
    void during(std::function<void()> f) {
        QObject::connect(&tick, &QTimer::timeout, f);
        tick.start(20);
    }

    sim::PtyHost host{sim::Terminal{}, {.baud = 115200}};
    QTimer tick;
};

TEST_F(PacedRead, TheNoticePaintsAtOnceAndItsBarMovesWhileTheReadRuns) {
    auto* bar = child<QProgressBar>(session.notice(), "WriteProgressBar");
    std::vector<int> painted;  // the bar's value at each of its paints
    struct Paints : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) seen();
            return false;
        }
    } paints;
    paints.seen = [&] { painted.push_back(bar->value()); };
    bar->installEventFilter(&paints);

    QImage midway;
    int midwayValue = -1;
    bool cancelShown = false, keepConnectedShown = true;
    during([&] {
        if (!session.notice().isVisible() || bar->value() < 30 || !midway.isNull()) return;
        midwayValue = bar->value();
        midway = session.notice().grab().toImage();
        cancelShown = child<QPushButton>(session.notice(), "CancelTransfer")->isVisible();
        keepConnectedShown = child<QLabel>(session.notice(), "KeepConnected")->isVisible();
    });
    click("BReadv");
    bar->removeEventFilter(&paints);

    EXPECT_EQ(w().status(2), qs("读取数据完成"));
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.front(), 0);  // painted before the first sector came
    EXPECT_TRUE(std::is_sorted(painted.begin(), painted.end()));
    EXPECT_GT(std::count_if(painted.begin(), painted.end(), [](int v) { return v > 0 && v < 100; }), 3);
    ASSERT_FALSE(midway.isNull());
    EXPECT_GT(midwayValue, 0);
    EXPECT_LT(midwayValue, 100);
    // The bar's filled part: the same colour at a quarter and at a tenth of its width.
    const QPoint at = bar->mapTo(&session.notice(), QPoint(bar->width() / 10, bar->height() / 2));
    EXPECT_NE(midway.pixelColor(at), midway.pixelColor(bar->mapTo(&session.notice(), QPoint(bar->width() - 4, bar->height() / 2))));
    EXPECT_TRUE(cancelShown);  // a read may be cancelled
    EXPECT_FALSE(keepConnectedShown);
}

TEST_F(PacedRead, ACancelledReadClosesThePortAndChangesNothing) {
    enum class How { Button, Escape };
    for (How how : {How::Button, How::Escape}) {
        SCOPED_TRACE(how == How::Button ? "Cancel" : "Esc");
        session.model().setText("EChName1", gbk("保留"));
        session.model().setCell("SGPhoneBook", 1, 1, gbk("我的"));
        session.model().markUnmodified();
        int changes = 0;
        const int watching = session.model().observe([&](const std::string&, Change) { ++changes; });
        bool asked = false;
        during([&] {
            if (asked || !session.notice().isVisible() || child<QProgressBar>(session.notice(), "WriteProgressBar")->value() < 24)
                return;
            asked = true;
            if (how == How::Button) child<QPushButton>(session.notice(), "CancelTransfer")->click();
            else QTest::keyClick(&session.notice(), Qt::Key_Escape);
        });
        click("BReadv");
        tick.stop();
        QObject::disconnect(&tick, nullptr, nullptr, nullptr);
        session.model().unobserve(watching);

        EXPECT_TRUE(asked);
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(toUtf8(session.model().text("EChName1")), "保留");
        EXPECT_EQ(toUtf8(session.model().cell("SGPhoneBook", 1, 1)), "我的");
        EXPECT_FALSE(session.link().isOpen());
        EXPECT_FALSE(session.notice().isVisible());
        EXPECT_FALSE(session.state().terminalBusy);
        EXPECT_FALSE(session.state().bulkUpdate);
        EXPECT_EQ(w().status(2), qs("已取消"));
        EXPECT_TRUE(dialogs.boxes.empty());
        // The terminal was left before the end of its memory.
        const std::vector<std::uint8_t> sent = host.transcript();
        const std::string wire(sent.begin(), sent.end());
        std::size_t sectors = 0;
        for (std::size_t at = wire.find("R24C00001000\r"); at != std::string::npos; at = wire.find("R24C00001000\r", at + 1))
            ++sectors;
        EXPECT_GE(sectors, 2u);
        EXPECT_LT(sectors, 8u);
        host.clearTranscript();
    }
    // The next read runs whole.
    click("BReadv");
    EXPECT_EQ(w().status(2), qs("读取数据完成"));
    EXPECT_EQ(toUtf8(session.model().text("EChName1")), "调度一");
}

}  // namespace
}  // namespace tq::app
