// The buttons that run terminal jobs, against the demonstration terminal.
#include <QAbstractButton>
#include <QApplication>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/app_session.h"
#include "app/demo_mode.h"
#include "app/qt_text.h"
#include "dialog_answerer.h"
#include "qt_app.h"
#include "userfiles/raw_backup.h"

namespace tq::app {
namespace {

using testing::child;

struct TerminalButtons : testing::QtFixture {
    DemoTerminal terminal;  // behind COM3, the port the window starts with
    AppSession session;
};

TEST_F(TerminalButtons, ReadShowsTheTerminalInEveryPageAndWriteStoresItBack) {
    MainWindow& w = session.window();
    child<QAbstractButton>(w, "BReadv")->click();
    EXPECT_EQ(w.status(2), qs("读取数据完成"));
    EXPECT_FALSE(session.link().isOpen());
    EXPECT_FALSE(session.notice().isVisible());
    EXPECT_EQ(toUtf8(session.model().text("EChName1")), "调度一");
    QApplication::processEvents();  // grids are redrawn once after a read
    auto* inbox = child<QTableWidget>(w, "SGInbox");
    ASSERT_NE(inbox, nullptr);
    // Column 0 of a grid is the widget's row header.
    EXPECT_EQ(inbox->columnCount(), 5);
    EXPECT_EQ(inbox->item(0, 4)->text(), qs("张伟"));  // the name of the called number
    auto* answered = child<QTableWidget>(w, "SGCallIn");
    EXPECT_EQ(answered->columnCount(), 4);  // the called party and its note are shown too
    EXPECT_EQ(answered->item(1, 3)->text(), qs("车队"));

    session.model().setText("EChName2", gbk("新名字"));
    child<QAbstractButton>(w, "BWritev")->click();
    EXPECT_EQ(w.status(2), qs("写入数据完成"));
    // A raw copy of what the read brought, and of the sector 0 the write changed.
    std::vector<std::string> kept;
    for (const auto& e : std::filesystem::directory_iterator(backupFolder())) kept.push_back(e.path().filename().string());
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(kept[0].ends_with("-memory.img")) << kept[0];
    EXPECT_TRUE(kept[1].ends_with("-sector0.img")) << kept[1];
    std::filesystem::remove_all(backupFolder());
    session.model().setText("EChName2", gbk("changed here"));
    testing::DialogAnswerer answerer;
    answerer.choices = {qs("不存盘")};  // the read asks first now
    child<QAbstractButton>(w, "BReadv")->click();
    EXPECT_EQ(toUtf8(session.model().text("EChName2")), "新名字");
}

}  // namespace
}  // namespace tq::app
