// The window never drops an edit without asking, shows whether anything is unsaved, and undoes.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../support/temp_folder.h"
#include "app/app_session.h"
#include "app/channel_plan_actions.h"
#include "app/demo_mode.h"
#include "app/qt_text.h"
#include "dialog_answerer.h"
#include "qt_app.h"

namespace tq::app {
namespace {

namespace fs = std::filesystem;
using testing::child;
using testing::DialogAnswerer;

// The demonstration terminal is built before the session so the window finds it on COM3. The
// temporary folder is removed when each test ends.
struct UnsavedWindow : testing::QtFixture {
    DemoTerminal terminal;  // behind COM3
    AppSession session;
    std::string dir = makeTempFolder("tq350-window-unsaved");
    ~UnsavedWindow() override { fs::remove_all(dir); }
    MainWindow& win() { return session.window(); }
    void click(const char* name) { child<QAbstractButton>(win(), name)->click(); }
};

// Before any save, the caption says 无文件. An edit sets the modified mark, and markSaved puts the
// file name in the caption and clears the mark.
TEST_F(UnsavedWindow, TheCaptionNamesTheFileAndMarksAnEdit) {
    EXPECT_TRUE(win().windowTitle().startsWith(ui("终端写频软件 V2.31")));
    EXPECT_TRUE(win().windowTitle().contains(ui("无文件")));
    EXPECT_FALSE(win().isWindowModified());
    session.model().setText("EChName1", GbkText("x"));
    EXPECT_TRUE(win().isWindowModified());
    session.model().markSaved(dir + "/plan.ini");
    EXPECT_TRUE(win().windowTitle().contains("plan.ini"));
    EXPECT_FALSE(win().isWindowModified());
}

// Every job that replaces the settings, and closing, over an unsaved edit: the answer decides.
TEST_F(UnsavedWindow, EveryJobThatWouldLoseAnEditAsksFirst) {
    // Each job pairs a way to start it with a check that it went on past the question: a file
    // dialog asked for, the read's status, or a hidden window.
    struct Job {
        const char* what;
        std::function<void(UnsavedWindow&)> start;
        std::function<bool(UnsavedWindow&, const DialogAnswerer&)> wentOn;
    };
    const Job jobs[] = {
        {"open a file", [](UnsavedWindow& f) { f.click("Breadfile"); },
         [](UnsavedWindow&, const DialogAnswerer& a) { return !a.fileFilters.empty(); }},
        {"read the terminal", [](UnsavedWindow& f) { f.click("BReadv"); },
         [](UnsavedWindow& f, const DialogAnswerer&) { return f.win().status(2) == ui("读取数据完成"); }},
        {"import a channel plan",
         [](UnsavedWindow& f) {
             // The caller deletes the menu once its import action has run.
             QMenu* menu = channelPlanMenu(f.session, &f.win());
             menu->findChild<QAction*>("ChannelPlanImport")->trigger();
             delete menu;
         },
         [](UnsavedWindow&, const DialogAnswerer& a) { return !a.fileFilters.empty(); }},
        {"close the window", [](UnsavedWindow& f) { f.win().close(); },
         [](UnsavedWindow& f, const DialogAnswerer&) { return !f.win().isVisible(); }},
        {"the exit button", [](UnsavedWindow& f) { f.click("BExit"); },
         [](UnsavedWindow& f, const DialogAnswerer&) { return !f.win().isVisible(); }},
    };
    // Three answers for five jobs make fifteen rounds, each traced by job and answer.
    const char* answers[] = {"存盘", "不存盘", "取消"};
    for (const Job& job : jobs) {
        for (const char* answer : answers) {
            SCOPED_TRACE(std::string(job.what) + " / " + answer);
            // Each round starts alike: the file is removed, the window is shown again after the
            // closing jobs, status 2 is cleared, the settings are marked saved to that file, and
            // then one edit is made.
            const std::string file = dir + "/from.ini";
            fs::remove(file);
            win().show();
            win().setStatus(2, "");
            session.model().markSaved(file);
            session.model().setText("EChName1", GbkText(std::string("edit ") + answer));
            DialogAnswerer answerer;
            // The answer goes to the unsaved question, and 确定 goes to the box that follows it, if
            // any.
            answerer.choices = {ui(answer), ui("确定")};
            job.start(*this);
            // Queued events run so that the question and the job have happened before the checks.
            QApplication::processEvents();
            ASSERT_FALSE(answerer.boxes.empty());
            EXPECT_EQ(answerer.boxes[0], "提示信息: 参数已修改,尚未存入文件[" + file + "]。是否存盘?");
            // The question offers all three answers as buttons.
            for (const char* button : answers) EXPECT_NE(answerer.boxButtons[0].find(button), std::string::npos);
            const bool cancelled = std::string(answer) == "取消";
            EXPECT_EQ(job.wentOn(*this, answerer), !cancelled);
            // Only 存盘 writes the file, which did not exist before the round. Cancel stops the job;
            // the other two answers let it go on.
            EXPECT_EQ(fs::exists(file), std::string(answer) == "存盘");
        }
    }
}

// With no edit, neither a read nor closing shows any box.
TEST_F(UnsavedWindow, NothingUnsavedNothingAsked) {
    win().show();
    DialogAnswerer answerer;
    click("BReadv");
    EXPECT_EQ(win().status(2), ui("读取数据完成"));
    win().close();
    EXPECT_FALSE(win().isVisible());
    EXPECT_TRUE(answerer.boxes.empty());
}

TEST_F(UnsavedWindow, ReadIsOneStepAndCtrlZInAFieldUndoesTheSettings) {
    win().show();
    win().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win()));
    const GbkText start = session.model().text("EChName1");
    click("BReadv");
    // The read's notice took the activation, and the keys need the window back.
    ASSERT_TRUE(testing::shownActive(win()));  // the keys are back from the notice
    ASSERT_EQ(toUtf8(session.model().text("EChName1")), "调度一");
    EXPECT_FALSE(win().isWindowModified());

    auto* name = child<QLineEdit>(win(), "EChName2");
    name->setFocus();
    const QString read = name->text();
    QTest::keyClicks(name, "xy");
    EXPECT_EQ(name->text(), read + "xy");
    // The first Ctrl+Z undoes both typed letters as one step. The second undoes the entire read,
    // so channel 1 returns to its start and the window is marked modified.
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(name->text(), read);  // the typing, as one step
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(session.model().text("EChName1"), start);  // the whole read
    EXPECT_TRUE(win().isWindowModified());
    // Ctrl+Y redoes the read and clears the mark again; Ctrl+Shift+Z then redoes the typing too.
    QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(toUtf8(session.model().text("EChName1")), "调度一");
    EXPECT_FALSE(win().isWindowModified());
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(name->text(), read + "xy");
}

}  // namespace
}  // namespace tq::app
