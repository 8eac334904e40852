// The window in English: no widget, dialog, message or status text shows a Chinese character,
// the window's own language choice is remembered for the next start, and the language never
// reaches a parameter file or the wire.
#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>

#include "app/app_session.h"
#include "app/channel_plan_actions.h"
#include "app/first_paint.h"
#include "app/help_form.h"
#include "app/passwd_form.h"
#include "app/picture_preview.h"
#include "app/port_dialog.h"
#include "app/qt_translations.h"
#include "app/version_form.h"
#include "app/window_placement.h"
#include "cli/cli.h"
#include "cli_run.h"
#include "dialog_answerer.h"
#include "lang/language.h"
#include "link/port_names.h"
#include "programming/demo_memory.h"
#include "programming/write_terminal.h"
#include "qt_app.h"
#include "terminal_fixture.h"
#include "userfiles/language_config.h"
#include "userfiles/user_config.h"

namespace tq::app {
namespace {

using testing::child;
using testing::DialogAnswerer;

constexpr int kCom5 = 4;  // CBComm item

// Every text of root and its children that a person reads and that `other` finds of the other
// language, as "name what: text". Values (text fields, memos, the cells of the settings' grids)
// are the person's or the terminal's and stay as they are; they are not looked at.
std::vector<std::string> textsWhere(QWidget& root, bool (*other)(const std::string&)) {
    std::vector<std::string> found;
    auto check = [&found, other](const QObject* o, const char* what, const QString& text) {
        if (other(utf8(text))) found.push_back(utf8(o->objectName()) + " " + what + ": " + utf8(text));
    };
    QList<QWidget*> widgets = root.findChildren<QWidget*>();
    widgets.prepend(&root);
    for (QWidget* w : widgets) {
        check(w, "title", w->windowTitle());
        check(w, "tooltip", w->toolTip());
        for (QAction* a : w->actions()) {
            check(a, "action", a->text());
            check(a, "action tooltip", a->toolTip());
        }
        if (auto* label = qobject_cast<QLabel*>(w)) check(w, "text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) check(w, "text", button->text());
        if (auto* box = qobject_cast<QGroupBox*>(w)) check(w, "title", box->title());
        if (auto* help = qobject_cast<QTextEdit*>(w)) check(w, "text", help->toPlainText());
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) check(w, "tab", tabs->tabText(i));
        if (auto* list = qobject_cast<QComboBox*>(w); list && list->objectName() != "lookInCombo")  // a folder
            for (int i = 0; i < list->count(); ++i) check(w, "item", list->itemText(i));
        if (auto* table = qobject_cast<QTableView*>(w); table && table->model() && !qobject_cast<QFileDialog*>(w->window()))
            for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
                const int sections = o == Qt::Horizontal ? table->model()->columnCount() : table->model()->rowCount();
                for (int i = 0; i < sections; ++i) check(w, "header", table->model()->headerData(i, o).toString());
            }
    }
    return found;
}

bool holdsChinese(const std::string& text) { return containsCjk(text); }

// English words in a text: three lower-case letters in a row. Names are no words: file patterns
// ("*.ini"), paths, commands and options ("tq350 ports", "--port"), the columns a CSV file names ("(ColourCode)"), the digits
// a dialled number stands for ("#2sss...*nnn"), the keys of a shortcut ("Ctrl+Z"), and the
// language box's own item "English", which names the other language in its own.
bool holdsEnglish(const std::string& text) {
    static const std::regex names(R"(\*\.[A-Za-z]+|/[^ )]*|tq350 [a-z]+|--[a-z]+|\([A-Za-z]+\)|([a-z])\1{2,}|\b(Ctrl|Shift|Alt|Delete|Del)\b|^English$)");
    static const std::regex word("[a-z]{3,}");
    return std::regex_search(std::regex_replace(text, names, ""), word);
}

// The texts of the file dialog and of a text field's context menu: Qt's own.
std::vector<std::string> qtTexts(Shell& shell, bool (*other)(const std::string&)) {
    std::vector<std::string> found;
    QTimer::singleShot(0, [&found, other] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            found = textsWhere(*dialog, other);
            dialog->reject();
        }
    });
    EXPECT_EQ(shell.openFile(kIniFilter), std::nullopt);
    QLineEdit field;
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    for (const std::string& t : textsWhere(*menu, other)) found.push_back(t);
    return found;
}

struct EnglishWindow : testing::QtFixture {
    LanguageScope english{Language::English};
    AppSession session;
    DialogAnswerer dialogs;
};

// Walks what a run shows: the window with the test page, a job that fails to open its port, a
// question, the progress notice, a plan import with refused cells, the dialogs, the context menus
// and Qt's own file dialog and text menu. Every text of the other language found, box texts too.
std::vector<std::string> walk(AppSession& session, DialogAnswerer& dialogs, bool (*other)(const std::string&)) {
    MainWindow& w = session.window();
    session.shell().setTestTabVisible(true);
    setPortOverride("COM10", "/dev/tq350-none");
    session.model().setValue("CBComm", 9);
    child<QAbstractButton>(w, "BReadv")->click();
    setPortOverride("COM10", "");
    (void)session.shell().message(Icon::Question, kInfoCaption, "文件[/tmp/a.ini]已存在,是否覆盖?", Buttons::OkCancel);
    session.shell().progressCaption("升级DSP程序");
    session.shell().progressLabel("正在下载文件,请稍候...");

    const std::string plan = std::filesystem::temp_directory_path() / "tq350-walk-plan.csv";
    std::ofstream(plan, std::ios::binary) << "Channel,Name,ColourCode,Scan\r\n1,x,16,2\r\n40,y,,\r\n";
    dialogs.file = plan;
    std::unique_ptr<QMenu> plans(channelPlanMenu(session, &w));
    plans->findChild<QAction*>("ChannelPlanImport")->trigger();
    dialogs.file.reset();
    std::filesystem::remove(plan);

    std::vector<std::string> found = textsWhere(w, other);
    HelpForm help(&w);
    VersionForm version(&w);
    PasswdForm password(&w);
    PortDialog ports("COM3", &w);
    PicturePreview preview(QImage(1000, 500, QImage::Format_RGB32), &w);
    for (QWidget* shown : std::initializer_list<QWidget*>{&session.notice(), &help, &version, &password, &ports,
                                                          &preview, plans.get()})
        for (const std::string& t : textsWhere(*shown, other)) found.push_back(t);
    auto* devices = child<QTableWidget>(ports, "PortTable");
    for (int row = 0; row < devices->rowCount(); ++row)  // whether this user may open the device
        if (other(utf8(devices->item(row, 4)->text()))) found.push_back(utf8(devices->item(row, 4)->text()));
    for (const std::string& t : qtTexts(session.shell(), other)) found.push_back(t);
    for (const std::string& box : dialogs.boxes)
        if (other(box)) found.push_back("box: " + box);
    return found;
}

TEST_F(EnglishWindow, NoWidgetDialogOrMessageShowsChinese) {
    MainWindow& w = session.window();
    EXPECT_EQ(w.windowTitle(), "Terminal programming software V2.31 - no file[*]");
    EXPECT_EQ(child<QAbstractButton>(w, "BReadv")->text(), "&Read data");
    EXPECT_EQ(child<QComboBox>(w, "CB_CH1")->itemText(220), "-754-DCS inv.");
    EXPECT_EQ(child<QComboBox>(w, "CB_CH1")->itemText(221), "Custom DCS inv.");
    ASSERT_TRUE(useQtTranslations(Language::English));

    EXPECT_EQ(walk(session, dialogs, holdsChinese), std::vector<std::string>{});
    ASSERT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_TRUE(dialogs.boxes[0].starts_with("Error: Cannot open serial port COM10\nDevice /dev/tq350-none does not exist;"))
        << dialogs.boxes[0];
    EXPECT_EQ(w.status(2), "Reading data failed");
    EXPECT_EQ(dialogs.boxes[1], "Information: File [/tmp/a.ini] exists. Replace it?");
    EXPECT_EQ(dialogs.boxButtons, (std::vector<std::string>{"OK", "OK|Cancel", "OK"}));
    EXPECT_TRUE(dialogs.boxes[2].ends_with(".csv:\nrow 2, column 3 (ColourCode) \"16\": Colour code 0 to 15\n"
                                           "row 2, column 4 (Scan) \"2\": 0 or 1\n"
                                           "row 3, column 1 (Channel) \"40\": a channel number from 1 to 32"))
        << dialogs.boxes[2];
    EXPECT_EQ(session.shell().saveFile(kBmpFilter), std::nullopt);
    EXPECT_EQ(dialogs.fileFilters.back(), QStringList{"Pictures (*.bmp)"});
}

// The Chinese window shows no English: Qt's own dialogs and menus come in Chinese too, and the
// texts added beside the original ones (a plan's refused cells) have their Chinese originals.
struct ChineseWindow : testing::QtFixture {
    ChineseWindow() { EXPECT_TRUE(useQtTranslations(Language::Chinese)); }
    ~ChineseWindow() override { (void)useQtTranslations(Language::English); }
    LanguageScope chinese{Language::Chinese};
    AppSession session;
    DialogAnswerer dialogs;
};

TEST_F(ChineseWindow, NoWidgetDialogOrMessageShowsEnglish) {
    EXPECT_EQ(walk(session, dialogs, holdsEnglish), std::vector<std::string>{});
    ASSERT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_TRUE(dialogs.boxes[2].ends_with(".csv:\n第2行第3列(ColourCode) \"16\": 色码取值范围：0--15\n"
                                           "第2行第4列(Scan) \"2\": 须为0或1\n"
                                           "第3行第1列(Channel) \"40\": 信道号须为1到32"))
        << dialogs.boxes[2];
    EXPECT_EQ(session.window().status(2), qs("读取数据失败"));
}

TEST_F(EnglishWindow, TheWindowGrowsToShowTheWidestPageWhole) {
    for (const char* name : {"TS_CH16", "TSTest", "TSMenu"}) {
        auto* page = child<QWidget>(session.window(), name);
        ASSERT_NE(page, nullptr) << name;
        EXPECT_GE(session.window().width() - page->minimumSizeHint().width(), 98) << name;  // the command column
    }
}

// Twenty starts in a row, each as the program starts (the first page, the others built after
// the first paint): every one opens as wide as all its pages take whole, and stays so. The
// first measures the later pages' outlines, the others take the width it remembered.
TEST(EnglishStart, OpensAtFullWidthEveryTime) {
    testing::qtApp();
    const LanguageScope english(Language::English);
    std::filesystem::remove(userConfigPath());
    int whole = 0;
    {
        AppSession every;  // every page built before it is measured
        whole = every.window().width();
    }
    EXPECT_GT(whole, 867);  // the English channel pages are wider than the Chinese ones
    for (int start = 1; start <= 20; ++start) {
        SCOPED_TRACE(start);
        AppSession session(AppSession::Start::Quick);
        MainWindow& w = session.window();
        restorePlacement(w, w.openingSize());
        bool completed = false;
        afterFirstPaint(w, [&] {
            session.complete();
            completed = true;
        });
        int resizedAfterShow = 0;
        struct Resizes : QObject {
            int* count;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Resize) ++*count;
                return false;
            }
        } resizes;
        resizes.count = &resizedAfterShow;
        w.show();
        w.installEventFilter(&resizes);
        ASSERT_TRUE(QTest::qWaitFor([&] { return completed; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(w.width(), whole);
        EXPECT_EQ(resizedAfterShow, 0);
        w.setActivePage(Page::Channels);
        QCoreApplication::processEvents();
        auto* channels = child<QScrollArea>(w, "TS_CH16Scroll");
        EXPECT_LE(channels->widget()->minimumSizeHint().width(), channels->viewport()->width());  // "Scan" whole
        w.removeEventFilter(&resizes);
    }
    std::filesystem::remove(userConfigPath());
}

struct WindowLanguage : testing::QtFixture {
    WindowLanguage() { std::filesystem::remove(userConfigPath()); }
    ~WindowLanguage() override { std::filesystem::remove(userConfigPath()); }
    LanguageScope chinese{Language::Chinese};
    AppSession session;
    DialogAnswerer dialogs;
};

TEST_F(WindowLanguage, TheChoiceIsRememberedAndTakesEffectAtTheNextStart) {
    auto* box = child<QComboBox>(session.window(), "CBWindowLanguage");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(box->itemText(0), qs("中文"));
    EXPECT_EQ(box->itemText(1), "English");

    box->setCurrentIndex(1);
    emit box->activated(1);
    // Said in the language chosen; this run goes on in Chinese.
    EXPECT_EQ(dialogs.boxes, std::vector<std::string>{"Information: Language chosen; it takes effect at the next start."});
    EXPECT_EQ(language(), Language::Chinese);
    EXPECT_EQ(child<QAbstractButton>(session.window(), "BReadv")->text(), qs("&R读取数据"));
    EXPECT_EQ(readAll(userConfigPath()), "[window]\r\nlanguage=en\r\n");

    // The next start of the window speaks English; a command does not, and TQ350_LANG wins.
    ASSERT_TRUE(cli::chooseLanguage(nullptr, true));
    EXPECT_EQ(language(), Language::English);
    ASSERT_TRUE(cli::chooseLanguage(nullptr, false));
    EXPECT_EQ(language(), Language::Chinese);
    ::setenv("TQ350_LANG", "zh", 1);
    ASSERT_TRUE(cli::chooseLanguage(nullptr, true));
    ::unsetenv("TQ350_LANG");
    EXPECT_EQ(language(), Language::Chinese);

    emit box->activated(0);
    EXPECT_EQ(dialogs.boxes.back(), qs("提示信息: 界面语言已选定, 下次启动时生效").toStdString());
    EXPECT_EQ(rememberedLanguage(), Language::Chinese);
}

// What the window's language could touch: a file saved and a write, after a read through it.
struct Stored {
    std::string file, wire, status;
};

Stored saveAndWrite(Language language, const std::string& path) {
    const LanguageScope scope(language);
    TerminalFixture terminal;
    terminal.setMemory(demoMemory());
    AppSession session;
    DialogAnswerer dialogs;
    dialogs.file = path;
    session.model().setValue("CBComm", kCom5);
    child<QAbstractButton>(session.window(), "BReadv")->click();
    child<QAbstractButton>(session.window(), "Bwritefile")->click();
    TerminalContext ctx{session.model(), session.state(), session.shell(), session.link(), std::string(kPort),
                        [] { return kWriteTime; }, {}};
    EXPECT_TRUE(writeTerminal(ctx));
    return {readAll(path), terminal.wire(), utf8(session.window().status(2))};
}

TEST(WindowLanguageData, ParameterFilesAndTheWireAreTheSameInBothLanguages) {
    testing::qtApp();
    char pattern[] = "/tmp/tq350-lang-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const Stored chinese = saveAndWrite(Language::Chinese, dir + "/zh.ini");
    const Stored english = saveAndWrite(Language::English, dir + "/en.ini");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(chinese.status, "写入数据完成");
    EXPECT_EQ(english.status, "Write complete");
    EXPECT_GT(chinese.file.size(), 3000u);
    EXPECT_EQ(english.file, chinese.file);
    EXPECT_NE(chinese.wire.find("W24C00001000\r"), std::string::npos);
    EXPECT_EQ(english.wire, chinese.wire);
}

}  // namespace
}  // namespace tq::app
