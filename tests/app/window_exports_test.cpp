// The window compares its settings with a file or the terminal, exports the records and the
// channel list, and shows frequencies in MHz when asked.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../support/temp_folder.h"
#include "app/app_session.h"
#include "app/demo_mode.h"
#include "app/export_actions.h"
#include "app/qt_text.h"
#include "dialog_answerer.h"
#include "paramfile/param_file_ops.h"
#include "programming/channel_sheet.h"
#include "programming/record_grids_csv.h"
#include "qt_app.h"
#include "userfiles/frequency_display_config.h"

namespace tq::app {
namespace {

namespace fs = std::filesystem;
using testing::child;
using testing::DialogAnswerer;

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

struct WindowExports : testing::QtFixture {
    DemoTerminal terminal;  // behind COM3
    AppSession session;
    std::string dir = makeTempFolder("tq350-window-exports");
    ~WindowExports() override { fs::remove_all(dir); }
    MainWindow& win() { return session.window(); }
    SettingsModel& model() { return session.model(); }
    void SetUp() override { ASSERT_TRUE(testing::shownActive(win())); }
};

TEST_F(WindowExports, CompareShowsTheDiffLinesForAFileAndForTheTerminal) {
    const std::string file = dir + "/same.ini";
    // A file holds a memo's first line only: the start-up memo of two lines would differ too.
    model().setText("MAutoAMess", gbk("忙"));
    {
        DialogAnswerer answerer;  // "数据已存盘"
        ASSERT_EQ(saveParamFileTo(model(), session.shell(), file), FileOutcome::Done);
    }
    ASSERT_TRUE(testing::shownActive(win()));  // the box has gone: the keys reach the window
    model().setText("EChName3", gbk("仓库"));
    model().setValue("CB_CH3", 6);

    DialogAnswerer answerer;
    answerer.file = file;
    QTest::keySequence(&win(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    ASSERT_EQ(answerer.comparisons.size(), 1u);
    // As `tq350 diff same.ini window.ini` prints them: the file's value left, the window's right.
    EXPECT_EQ(answerer.comparisons[0],
              "[信道设置]\n"
              "EChName3: 信道3 信道名称: \"\" -> \"仓库\"\n"
              "CB_CH3: 信道3 亚音频选择: 0 (无亚音频) -> 6 (5--79.7Hz)\n");

    // The terminal, read and then edited in one channel name: that one line.
    model().markUnmodified();
    child<QAbstractButton>(win(), "BReadv")->click();
    ASSERT_EQ(win().status(2), ui("读取数据完成"));
    const GbkText name = model().text("EChName1");
    model().setText("EChName1", gbk("对比"));
    answerer.compareWith = "CompareTerminal";
    child<QAction>(win(), "CompareAction")->trigger();
    ASSERT_EQ(answerer.comparisons.size(), 2u);
    EXPECT_EQ(answerer.comparisons[1], "[信道设置]\nEChName1: 信道1 信道名称: \"" + toUtf8(name) + "\" -> \"对比\"\n");
    // The write button's menu and the open button's both hold it.
    EXPECT_TRUE(child<QAbstractButton>(win(), "BWritev")->actions().contains(child<QAction>(win(), "CompareAction")));

    // A sector-0 backup is refused with its reason.
    const std::string sector0 = dir + "/s0.img";
    std::ofstream(sector0, std::ios::binary) << std::string(4096, '\xFF');
    answerer.compareWith = "CompareFile";
    answerer.file = sector0;
    child<QAction>(win(), "CompareAction")->trigger();
    EXPECT_EQ(answerer.comparisons.size(), 2u);
    EXPECT_EQ(answerer.boxes.back(), "错误信息: 文件[" + sector0 + "]不是完整的备份映像 (应为 32 KiB)");
}

TEST_F(WindowExports, RecordsAsReadRecordsWritesThemAndTheChannelListAsAPdf) {
    model().setCell("SGPhoneBook", 1, 2, gbk("调度台"));
    model().setCell("SGPhoneBook", 2, 2, gbk("8001"));
    const std::string records = dir + "/records";
    DialogAnswerer answerer;
    ASSERT_TRUE(exportRecordsTo(session, records));
    for (const GridFile& f : recordGridFiles())
        EXPECT_EQ(contents(records + "/" + std::string(f.file)), gridCsv(model(), f.grid)) << f.file;
    EXPECT_NE(contents(records + "/phonebook.csv").find("2,调度台,8001,"), std::string::npos);
    EXPECT_EQ(win().status(2), ui("记录已导出: records"));
    // Again: it asks before replacing them, and Cancel keeps them.
    answerer.choices = {ui("取消")};
    model().setCell("SGPhoneBook", 1, 2, gbk("改"));
    EXPECT_FALSE(exportRecordsTo(session, records));
    EXPECT_NE(contents(records + "/phonebook.csv").find("调度台"), std::string::npos);
    // Every record grid offers the export on its right-click menu.
    for (const GridFile& f : recordGridFiles())
        EXPECT_TRUE(child<QWidget>(win(), std::string(f.grid))->actions().contains(child<QAction>(win(), "RecordsExport")))
            << f.grid;

    // The channel list: every channel of both pages, frequencies in MHz.
    model().setText("EChName17", gbk("港口 <B>"));
    model().setText("Efreq17", gbk("4301250"));
    model().setChecked("CB_scan17", true);
    const std::string html = channelSheetHtml(model());
    EXPECT_NE(html.find("<td>17</td><td>港口 &lt;B&gt;</td><td>430.1250</td>"), std::string::npos) << html;
    EXPECT_NE(html.find("<td>32</td>"), std::string::npos);
    const std::string pdf = dir + "/channels.pdf";
    ASSERT_TRUE(writeChannelSheetPdf(session, pdf));
    EXPECT_EQ(contents(pdf).substr(0, 5), "%PDF-");
    EXPECT_FALSE(writeChannelSheetPdf(session, dir + "/no-folder/channels.pdf"));
}

TEST_F(WindowExports, FrequenciesTypedAndShownInMhz) {
    auto* mhz = child<QAction>(win(), "FrequenciesInMhz");
    ASSERT_NE(mhz, nullptr);
    session.shell().setActivePage(Page::Channels);
    auto* tx = child<QLineEdit>(win(), "Efreq5");
    auto* rx = child<QLineEdit>(win(), "ERfreq5");
    DialogAnswerer answerer;

    // Seven digits shown; MHz typed goes in as its seven digits at once.
    tx->setFocus();
    tx->selectAll();
    testing::typeText(tx, "430.125");
    EXPECT_EQ(model().text("Efreq5").bytes(), "4301250");
    EXPECT_EQ(utf8(tx->text()), "430.125");  // left alone while typed
    rx->setFocus();
    EXPECT_EQ(utf8(tx->text()), "4301250");

    // MHz shown, remembered; typing the seven digits or MHz both stand.
    mhz->setChecked(true);
    EXPECT_TRUE(frequenciesInMhz());
    EXPECT_EQ(utf8(tx->text()), "430.1250");
    EXPECT_EQ(utf8(child<QLineEdit>(win(), "Efreq1")->text()), "400.0125");
    EXPECT_EQ(utf8(child<QLineEdit>(win(), "Efreq6")->text()), "");  // no frequency
    testing::typeText(rx, "9999875");
    tx->setFocus();
    EXPECT_EQ(model().text("ERfreq5").bytes(), "9999875");
    EXPECT_EQ(utf8(rx->text()), "999.9875");
    // Off the raster: the same message, and the field keeps the focus.
    tx->selectAll();
    testing::typeText(tx, "430.12");
    rx->setFocus();
    EXPECT_EQ(answerer.boxes, std::vector<std::string>{"错误信息: 输入频率错误"});
    QTest::qWait(20);
    EXPECT_EQ(win().focusWidget(), tx);
    // An undo goes back to the frequency before, shown in MHz.
    model().sealEdit();
    ASSERT_TRUE(model().undo());
    EXPECT_EQ(model().text("Efreq5").bytes(), "4301250");
    EXPECT_EQ(utf8(tx->text()), "430.1250");

    mhz->setChecked(false);
    EXPECT_FALSE(frequenciesInMhz());
    EXPECT_EQ(utf8(child<QLineEdit>(win(), "Efreq1")->text()), "4000125");
}

}  // namespace
}  // namespace tq::app
