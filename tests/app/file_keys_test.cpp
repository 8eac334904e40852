// The file and terminal keys, recent files, dropped files, and the write's preview and verify.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "../support/temp_folder.h"
#include "app/app_session.h"
#include "app/demo_mode.h"
#include "app/qt_text.h"
#include "dialog_answerer.h"
#include "paramfile/param_file_ops.h"
#include "programming/write_preview.h"
#include "qt_app.h"
#include "userfiles/recent_files.h"
#include "userfiles/write_choices_config.h"

namespace tq::app {
namespace {

namespace fs = std::filesystem;
using testing::child;
using testing::DialogAnswerer;

// Each test gets its own demo terminal, session and temporary folder. The terminal is declared
// first, so it exists while the session is built, and the destructor removes the folder with every
// file saved into it.
struct FileKeys : testing::QtFixture {
    DemoTerminal terminal;  // behind COM3
    AppSession session;
    std::string dir = makeTempFolder("tq350-file-keys");
    ~FileKeys() override { fs::remove_all(dir); }
    MainWindow& win() { return session.window(); }
    SettingsModel& model() { return session.model(); }

    // Key sequences reach the window's shortcuts only when the window is shown and active.
    void SetUp() override {
        ASSERT_TRUE(testing::shownActive(win()));
    }
    // Sets channel 1's name and saves the whole model to a file in the test folder. The answerer
    // dismisses the confirmation box that the save raises. The name stays in the model afterwards.
    std::string saved(const std::string& name, const std::string& channelName) {
        model().setText("EChName1", gbk(channelName));
        const std::string path = dir + "/" + name;
        DialogAnswerer answerer;  // "数据已存盘"
        EXPECT_EQ(saveParamFileTo(model(), session.shell(), path), FileOutcome::Done);
        return path;
    }
    // Acts out a drag and drop on the centre of a widget: the enter event must be accepted, or a
    // real drop would never be delivered, and the drop follows it. Queued work then runs before
    // the caller checks the result.
    void drop(QWidget* on, const std::string& path) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(qs(path))});
        const QPoint at = on->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on, &enter);
        EXPECT_TRUE(enter.isAccepted()) << path;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on, &dropped);
        QApplication::processEvents();
    }
};

TEST_F(FileKeys, EachKeyReachesItsJob) {
    struct Case {
        QKeySequence keys;
        std::function<bool(FileKeys&, const DialogAnswerer&)> done;
    };
    // The file holds "before"; the Ctrl+S case passes only if the file then holds "edited",
    // written without any file dialog.
    const std::string file = saved("plan.ini", "before");
    const Case cases[] = {
        {QKeySequence("Ctrl+O"), [](FileKeys&, const DialogAnswerer& a) { return a.fileFilters.size() == 1; }},
        {QKeySequence("Ctrl+Shift+S"), [](FileKeys&, const DialogAnswerer& a) { return a.fileFilters.size() == 1; }},
        // Saves to the file the settings came from, without asking.
        {QKeySequence("Ctrl+S"),
         [file](FileKeys& f, const DialogAnswerer& a) {
             // A separate model and state read the file back, so the window's own settings are not
             // touched.
             SettingsModel back;
             AppState state;
             return a.fileFilters.empty() &&
                    loadParamFileFrom(back, state, f.session.shell(), file) == FileOutcome::Done &&
                    toUtf8(back.text("EChName1")) == "edited";
         }},
        {QKeySequence("F5"), [](FileKeys& f, const DialogAnswerer&) { return f.win().status(2) == ui("读取数据完成"); }},
        {QKeySequence("Ctrl+Shift+W"),
         [](FileKeys& f, const DialogAnswerer& a) { return a.previews.size() == 1 && f.win().status(2) == ui("写入数据完成"); }},
    };
    // Each case starts with an edited, modified model. The answerer declines to save when a read
    // asks about that edit, and the status is cleared, so F5 and the write must set their own
    // completion text.
    for (const Case& c : cases) {
        ASSERT_TRUE(testing::shownActive(win()));  // back from the last case's dialogs
        model().setText("EChName1", gbk("edited"));
        DialogAnswerer answerer;
        answerer.choices = {ui("不存盘")};  // a read asks about the edit first
        win().setStatus(2, "");
        QTest::keySequence(&win(), c.keys);
        EXPECT_TRUE(c.done(*this, answerer)) << utf8(c.keys.toString());
    }
    EXPECT_TRUE(child<QAbstractButton>(win(), "BReadv")->toolTip().endsWith("(F5)"));
    EXPECT_TRUE(child<QAbstractButton>(win(), "Bwritefile")->toolTip().endsWith("(Ctrl+S, Ctrl+Shift+S)"));
}

TEST_F(FileKeys, OpenedAndSavedFilesHeadTheRecentListAndOpenFromIt) {
    const std::string a = saved("a.ini", "from a");
    std::vector<std::string> files;
    for (int i = 0; i < 11; ++i) files.push_back(dir + "/f" + std::to_string(i) + ".ini");
    // Trace: after the eleven files the list holds f10 down to f1, and f0 falls out. Adding a
    // gives a, f10 down to f2, so f1 falls out. Adding f10 again moves it to the front: f10, a, f9
    // down to f2.
    for (const std::string& f : files) ASSERT_TRUE(rememberRecentFile(f));
    ASSERT_TRUE(rememberRecentFile(a));
    ASSERT_TRUE(rememberRecentFile(files[10]));
    const auto recent = recentFiles();
    ASSERT_EQ(recent.size(), 10u);
    EXPECT_EQ(recent[0], files[10]);
    EXPECT_EQ(recent[1], a);
    EXPECT_EQ(recent[9], files[2]);

    model().setText("EChName1", gbk("other"));
    // With no unsaved edit, opening from the list asks no question.
    model().markUnmodified();
    auto* open = child<QAbstractButton>(win(), "Breadfile");
    // Emitting the request builds the recent-files menu as a child of the button.
    emit open->customContextMenuRequested(QPoint(2, 2));
    QMenu* menu = open->findChild<QMenu*>("RecentFiles");
    ASSERT_NE(menu, nullptr);
    // Ten files, a separator and the compare action make twelve. Index 1 is a, as the trace above
    // shows.
    ASSERT_EQ(menu->actions().size(), 12);  // and a line, then "对比..."
    EXPECT_EQ(menu->actions().back()->objectName(), "CompareAction");
    menu->actions()[1]->trigger();
    EXPECT_EQ(toUtf8(model().text("EChName1")), "from a");
    EXPECT_EQ(model().paramFile(), a);
    EXPECT_EQ(recentFiles().front(), a);
    menu->close();
}

TEST_F(FileKeys, ADroppedFileOpensAndAPlanDroppedOnAChannelPageImports) {
    const std::string file = saved("dropped.ini", "dropped");
    model().setText("EChName1", gbk("here"));
    // Marked unmodified so the drop opens the file without asking about an edit.
    model().markUnmodified();
    drop(child<QWidget>(win(), "BReadv"), file);
    EXPECT_EQ(toUtf8(model().text("EChName1")), "dropped");

    const std::string plan = dir + "/plan.csv";
    std::ofstream(plan) << "Channel,Name\r\n3,planned\r\n";
    session.shell().setActivePage(Page::Channels);
    // The plan is dropped on the page that holds channel 3's name; its one data row sets that
    // channel's name.
    drop(child<QWidget>(win(), "EChName3")->parentWidget(), plan);
    EXPECT_EQ(toUtf8(model().text("EChName3")), "planned");
}

TEST_F(FileKeys, ThePreviewShowsTheDryRunLinesAndARefusalWritesNothing) {
    model().setText("EChName2", gbk("预览"));
    std::vector<SettingDifference> changes;
    {
        // The dry run's context is used only inside this block.
        auto ctx = session.terminalContext();
        ASSERT_TRUE(previewWrite(ctx, changes));
    }
    const std::string expected = differenceLines(changes);
    ASSERT_NE(expected.find("EChName2"), std::string::npos);

    DialogAnswerer answerer;
    // The first write is refused at the preview. The second preview must match the first, which
    // shows the refusal wrote nothing.
    answerer.writeAfterPreview = false;
    child<QAbstractButton>(win(), "BWritev")->click();
    answerer.writeAfterPreview = true;
    child<QAbstractButton>(win(), "BWritev")->click();  // the terminal still lacks the change
    ASSERT_EQ(answerer.previews.size(), 2u);
    EXPECT_EQ(answerer.previews[0], expected);
    EXPECT_EQ(answerer.previews[1], expected);
    EXPECT_EQ(win().status(2), ui("写入数据完成"));

    // Verify after write, remembered; it says so.
    child<QAction>(win(), "WriteVerifyChoice")->setChecked(true);
    EXPECT_TRUE(rememberedWriteChoices().verify);
    // With the preview turned off, the third write adds no preview, so the count stays at two.
    child<QAction>(win(), "WritePreviewChoice")->setChecked(false);
    model().setText("EChName2", gbk("校验"));
    child<QAbstractButton>(win(), "BWritev")->click();
    EXPECT_EQ(answerer.previews.size(), 2u);
    EXPECT_EQ(answerer.boxes.back(), utf8(ui("提示信息")) + ": " + utf8(ui("写入数据完成, 校验完成")));
    // Stores default choices again, so later tests do not inherit verify.
    ASSERT_TRUE(rememberWriteChoices({}));
}

}  // namespace
}  // namespace tq::app
